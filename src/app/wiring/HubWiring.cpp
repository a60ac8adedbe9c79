// How each feature shows in the hub: its red dot, its button and its turn among the windows that open by themselves.
#include <algorithm>

#include "app/wiring/Wiring.h"
#include "framework/save/DataUtils.h"
#include "hub/feature/FeatureButton.h"
#include "hub/main/MainWin.h"
#include "hub/main/MainWinSources.h"
#include "hub/scene/AutoOpenQueue.h"
#include "hub/spur/SpurLevelButton.h"
#include "hub/state/GlobCompontents.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/battlepass/BattlePassButton.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/comeback/ComeBackButton.h"
#include "liveops/comeback/ComeBackCompontent.h"
#include "liveops/league/LeagueButton.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/mail/MailCompontent.h"
#include "liveops/sign/SignButton.h"
#include "liveops/sign/SignComponent.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/winstreak/WinStreakButton.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

bool AnyHotelProfitDue() {
    // The search stops at the first hotel with profit to collect, and an empty table gives false.
    return std::ranges::any_of(HotelsConfMgr::Instance().GetAllModel(), [](const HotelsConf& hotel) {
        return LevelCompontents::Instance().profits.IsReceivedProfit(hotel.id);
    });
}

// Each rule fetches its model when it runs and not when it is set, so setting the rules needs no
// loaded player data.
void AddRedDotRules(RedPointCompontents& dots) {
    dots.SetRule(RedPointEvt::BattlePass, [] { return BattlePassCompontent::Instance().HasRewards(); });
    dots.SetRule(RedPointEvt::ComeBack, [] { return ComeBackCompontent::Instance().HasReward(); });
    dots.SetRule(RedPointEvt::League, [] { return LeagueCompontent::Instance().RedPoint(); });
    dots.SetRule(RedPointEvt::WinStreak, [] {
        const WinStreakComponent& streak = WinStreakComponent::Instance();
        // There are three answers: no value while the win streak is closed, true if a reward
        // waits, false if none does. A closed feature can thus be told from an open one without a
        // reward.
        return streak.OpenStatus() ? std::optional(streak.HasWinStreakReward()) : std::nullopt;
    });
    dots.SetRule(RedPointEvt::Achievement, [] { return TaskComponent::Instance().AnyStarClaimable(); });
    dots.SetRule(RedPointEvt::TodayTask, [] { return TaskComponent::Instance().CheckDailyComplateStatus(); });
    dots.SetRule(RedPointEvt::DailyGift, [] { return GlobCompontents::Instance().CheckDailyGiftState(); });
    dots.SetRule(RedPointEvt::HotelProfit, AnyHotelProfitDue);
    dots.SetRule(RedPointEvt::Mail, [] { return MailCompontent::Instance().RedPoint(); });
    // Only the presence of the key counts, not its value: the dot shows until something is saved
    // under it.
    dots.SetRule(RedPointEvt::System, [] { return !DataUtils::HasKey(PlayerPrefsKey::SystemWinShow); });
    dots.SetRule(RedPointEvt::Sign, [] { return !SignComponent::Instance().TodayIsSign(); });
}

// The template argument chooses the class that drives a feature's button. FullScreenButton and
// PopUpButton are general and need the window name as a second argument; the other classes are
// given the feature type alone.
void AddFeatureButtons(FeatureButtons& buttons) {
    buttons.Add<FullScreenButton>(FunctionOpenType::CHAPTERSELECT, WinName::Chapter);
    buttons.Add<SpurLevelButton>(FunctionOpenType::SpurLevel);
    buttons.Add<BattlePassButton>(FunctionOpenType::BattlePass);
    buttons.Add<ComeBackButton>(FunctionOpenType::ComeBack);
    buttons.Add<LeagueButton>(FunctionOpenType::League);
    buttons.Add<WinStreakButton>(FunctionOpenType::WinStreak);
    buttons.Add<PopUpButton>(FunctionOpenType::ACHIEVEMENT, WinName::Achievement);
    buttons.Add<FullScreenButton>(FunctionOpenType::DRESSED, WinName::Dressed);
    buttons.Add<PopUpButton>(FunctionOpenType::TODAYTASK, WinName::TodayTask);
    buttons.Add<SignButton>(FunctionOpenType::SIGN);
    buttons.Add<FeatureButton>(FunctionOpenType::UPGRADE);
}

// The windows reach the queue's entries in the order of these calls, so a new one should be placed
// with its turn in mind. Each check decides at the time it runs whether its window should open.
void AddAutoOpenEntries(AutoOpenEntries& entries) {
    entries.Add(WinName::HotelUnlock, [] { return GlobCompontents::Instance().CheckHotelUnlockState(); });
    entries.Add(WinName::BattlePass, [] { return BattlePassCompontent::Instance().AutoOpenWin(); });
    for (const std::string_view name : {WinName::ComeBackPassLevel, WinName::ComeBackReward}) {
        // The name is captured by value because the lambda outlives the loop variable, and a
        // reference would dangle. The model gets it to tell which of its two windows is being
        // asked about.
        entries.Add(name, [name] { return ComeBackCompontent::Instance().AutoOpenWin(name); });
    }
    // This check asks the main window itself instead of a model, and uses the result of GetWindow
    // directly, so the main window must exist whenever the check runs.
    entries.Add(WinName::PassLevelReward,
                [] { return WindowMgr::Instance().GetWindow<MainWin>(WinName::Main)->HasComplateProgress(); });
    entries.Add(WinName::WinStreak, [] { return WinStreakComponent::Instance().AutoOpenWin(); });
    entries.Add(WinName::Gather, [] { return LeagueCompontent::Instance().AutoOpenWin(); });
    entries.Add(WinName::Sign, [] { return SignComponent::Instance().ShowSignWin(); });
    entries.Add(WinName::TodayTask, [] { return TaskComponent::Instance().AutoOpenDailyTask(); });
    entries.Add(WinName::Upgrade, [] { return GlobCompontents::Instance().CheckUpgradeAutoOpen(); });
}

// The sources are assigned, not added, so a later assignment replaces the one made here.
void SetMainWinSources(MainWinSources& sources) {
    sources.battlePassRewards = [] { return BattlePassCompontent::Instance().HasHowManyRewards(); };
    sources.winStreak = [] {
        const WinStreakComponent& streak = WinStreakComponent::Instance();
        // No value means that all steps are complete. A streak of 0 still comes back as a number,
        // so the main window can tell "finished" from "not yet begun".
        return streak.ComplatedAll() ? std::nullopt : std::optional(streak.WinStreakCount());
    };
}

}  // namespace

// Each step fills a different shared registry and reads none of the others while doing so. The
// functions stored there call the features later, which is why this can be wired without asking
// any feature for its state.
void WireHub() {
    AddRedDotRules(RedPointCompontents::Instance());
    AddFeatureButtons(FeatureButtons::Instance());
    AddAutoOpenEntries(AutoOpenEntries::Instance());
    SetMainWinSources(MainWinSources::Instance());
}

}  // namespace bellhop
