#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

class Button;
class Node;
struct GiftPackConf;
struct LeagueRankConf;

/// What several of the league's windows show in the same way.
namespace LeagueView {

std::string TimeLeft();
/// The sprite of what the contest collects.
std::string TargetIcon();
/// Tells what a pack holds, pointing at a widget. A missing pack shows nothing.
void ShowGiftTip(const GiftPackConf* pack, const Node& at);
/// Fills a TierBadge prefab.
void ShowTier(Node& badge, const LeagueRankConf& tier);
/// Repeats a TierBadge downwards, its own height apart. Answers one for each tier, the highest first.
std::vector<Node*> BuildLadder(Node& top);
/// Makes a button claim or else play, which it cannot once the hotel has no level left.
void ShowClaimOrPlay(Button& button, std::string_view label, bool claim);

}  // namespace LeagueView
}  // namespace bellhop
