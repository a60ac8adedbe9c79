#pragma once

namespace bellhop {

class Node;
struct ReliveDataConfig;

/// Shows, below the revive window's "objReliveContent", what the first offer and the paid or the video offer give.
/// After a broken rule a revive gives no time and no guests.
void ShowReliveCards(Node& content, const ReliveDataConfig& offer, bool ruleBroken, bool paid);

}  // namespace bellhop
