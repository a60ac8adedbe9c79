#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace bellhop {

/// An offer of the current group of gift bags.
struct GroupOffer {
    /// The prefab of its icon, and the animation that the icon loops.
    std::string iconasset;
    std::string iconani;
    std::function<float()> secondsLeft;
};

/// What the main window shows of the shop and of the events. Where a source is not set, it shows nothing.
struct MainWinSources : Singleton<MainWinSources> {
    /// Brings the current group up to date and answers its offers.
    std::function<std::vector<GroupOffer>()> giftGroup;
    /// The wins in a row; nothing once the challenge is complete.
    std::function<std::optional<int>()> winStreak;
    /// How many rewards of the battle pass can be claimed.
    std::function<int()> battlePassRewards;
};

}  // namespace bellhop
