/*
 * Does the chores between levels by touch: collects rewards and income, and buys upgrades. The
 * errands share one pattern: open a window from the hub, then call Settle, which deals with
 * whatever is on the screen until the hub or the spur map is at rest. Most claims are therefore
 * made inside Settle, by TakeReward, and not by the errand that opened the window. An errand must
 * settle before the next begins, because OpenFromHub does nothing unless the hub is at rest.
 */
#include "playtest/campaign/Housekeeper.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "liveops/winstreak/WinStreakConf.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/Tutorial.h"
#include "playtest/driver/Widgets.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

/// Time enough for a window to open and fill its list.
constexpr double kLookSeconds = 1;

/// The buttons that give something for nothing. Those with a text have another use while they read otherwise.
constexpr std::string_view kClaimButtons[] = {
    "ExpressWin/btnReceive",        "SignWin/btnSign/*=领取",
    "TodayTaskWin/btnReceive",      "AchievementWin/btnReceive",
    "PassLevelRewardWin/btnOk",     "BattlePassWin/free/btnGet",
    "ComeBackRewardWin/btnGet",     "GatherWin/btnPlay/*=领取",
    "LeagueRankWin/btnPlay/*=领取", "ComeBackPassLevelWin/btnGet/*=领取",
};

/// The hub's buttons that lead to rewards, each with the mark that it shows when one is waiting.
constexpr std::pair<std::string_view, std::string_view> kMarkedButtons[] = {
    {"btnTodayTask", "red"}, {"btnWinStreak", "red"},   {"btnLeague", "red"},
    {"btnComeBack", "red"},  {"btnAchievement", "red"}, {"btnBattlePass", "imgRedBattlePass"},
};

bool IsShown(std::string_view path) {
    return !FindNodes(path).empty();
}

bool TapUnlessGrey(GameDriver& driver, std::string_view path) {
    for (Node* node : FindNodes(path)) {
        // A path may end at a label below the button, as those with a text do, so the Button is
        // looked for up the tree.
        const Button* button = node->GetInParents<Button>();
        if (const auto point = button && button->interactable ? ReachablePoint(*node) : std::nullopt) {
            driver.TapAt(*point);
            return true;
        }
    }
    return false;
}

bool OnSpurMap() {
    return AtRestIn(WinName::SpurLevel);
}

}  // namespace

void Housekeeper::Settle() {
    ComeToRest(
        driver_, [] { return AtRestIn(WinName::Main) || OnSpurMap(); }, [this] { DealWithWindow(); });
    // Forgotten, so that the next errand looks at its first window again even if it reads the
    // same.
    read_.clear();
}

void Housekeeper::DealWithWindow() {
    // A screen that reads differently from the last is only noted and given a second. It is acted
    // on when it comes up unchanged, so a reward that alters the window leads to another look
    // before the next tap.
    if (const std::string screen = DescribeScreen(); screen != read_) {
        read_ = screen;
        driver_.Wait(kLookSeconds);
    } else if (TutorialCoversScreen() || !TakeReward()) {
        // Under the tutorial no reward is tried, as it takes the touches.
        DismissSomething(driver_);
    }
}

bool Housekeeper::TakeReward() {
    for (int gift = 1; gift <= WinStreakConf::kMilestones; ++gift) {
        const std::string chest = fmt::format("WinStreakWin/gift{}/btnGift", gift);
        if (WinStreakComponent::Instance().CanGetWinStreakReward(gift) && driver_.TryTap(chest)) {
            return true;
        }
    }
    // With imgAd on the button, the claim costs a video, so it is left alone.
    if (!IsShown("StoreWin/btnClaim/imgAd") && driver_.TryTap("StoreWin/btnClaim")) {
        return true;
    }
    // Stops at the first tap that lands, so the screen is read again before anything else is
    // claimed.
    return std::ranges::any_of(kClaimButtons, [this](std::string_view path) { return TapUnlessGrey(driver_, path); });
}

bool Housekeeper::OpenFromHub(std::string_view button) {
    const std::string path = fmt::format("MainWin/{}", button);
    if (!AtRestIn(WinName::Main) || !IsShown(path) || IsShown(path + "/imgLock")) {
        return false;
    }
    driver_.Tap(path);
    return true;
}

void Housekeeper::CollectRewards() {
    for (const auto& [button, mark] : kMarkedButtons) {
        if (IsShown(fmt::format("MainWin/{}/{}", button, mark)) && OpenFromHub(button)) {
            Settle();
        }
    }
}

void Housekeeper::CollectDailyIncome() {
    // The mark sits apart from the button that leads to the gift, so this pair is not among
    // kMarkedButtons.
    if (IsShown("MainWin/objDailyGiftRed") && OpenFromHub("diamond/btnAdd")) {
        Settle();
    }
    if (IsShown("MainWin/btnChapter/red") && OpenFromHub("btnChapter")) {
        CollectHotelProfits();
        Settle();
    }
}

void Housekeeper::CollectHotelProfits() {
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        if (!LevelCompontents::Instance().IsUnlockChapter(hotel.id)) {
            // Leaves at the first locked hotel, which relies on the hotels being listed in the
            // order they unlock.
            return;
        }
        TurnMapTo(driver_, hotel.id);
        if (IsShown("ChapterWin/objProfit/objRedPoint")) {
            driver_.Tap("ChapterWin/btnProfit");
        }
    }
}

void Housekeeper::BuyUpgrades() {
    // HasSomeCouldUp spares opening the window when nothing can be bought. The loop still ends at
    // a recommendation that is too dear, even if a cheaper upgrade is within reach.
    while (UpgradeCompontents::Instance().HasSomeCouldUp() && BuyRecommended()) {
        ++upgradesBought_;
    }
}

bool Housekeeper::BuyRecommended() {
    if (OnSpurMap()) {
        driver_.Tap("SpurLevelWin/down/btnUpgrade");
    } else if (!OpenFromHub("btnUpgrade")) {
        return false;
    }
    driver_.Wait(kLookSeconds);

    // The window opens on what it recommends, with a price in red when that is too high.
    const UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    const bool affordable =
        IsShown("UpgradeWin/objRecommend") &&
        upgrades.CheckCanUpLv(*HotelConfigHepler::Instance().GetHotelInstallationConf(upgrades.RecommendId()));
    const bool bought = affordable && driver_.TryTap("UpgradeWin/btnUpgrade");
    // Settled whether or not it was bought, since the window must be closed before the next
    // errand.
    Settle();
    return bought;
}

}  // namespace bellhop
