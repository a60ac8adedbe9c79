#pragma once

#include <string>
#include <string_view>

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

enum class PassTrack;
struct GiftPackConf;

/// A column of the pass's list: the header, a level with its two rewards, or the place of the chest.
class BattlePassCell : public ZScrollCell {
public:
    /// Dresses a node that has the four tier images, and the number at `label`.
    static void ShowLevelBadge(Node& badge, std::string_view label, int level);
    /// The pack's own icon, or else that of its first item.
    static std::string IconOf(const GiftPackConf& pack);

    void OnShow(int idx) override;

private:
    void CacheComponents() override;
    void OnBuyGold();

    int Level() const { return index - 1; }
    /// The lock line has passed this level.
    bool Unlocked() const;
    Node& Area(PassTrack track) const;
    void SetItemData(PassTrack track);
    void ShowClaimState(PassTrack track);
    void UpdateGold();
    void UpdateFree();
    void OnClickGold();
    void OnClickFree();
    void ShowRewardTip(PassTrack track, int title) const;
};

}  // namespace bellhop
