/*
 * Registers the component types and windows of the live events in the tables that the Game
 * constructor passes in. Components go in by the name a prefab uses, windows by their WinName. The
 * entries come in two batches, each with components first and windows after, so a type may stand
 * in either half. Both halves fill the same two tables within one call, before the constructor
 * adds the prefabs that follow.
 */
#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "liveops/battlepass/windows/BattlePassCell.h"
#include "liveops/battlepass/windows/BattlePassEndCell.h"
#include "liveops/battlepass/windows/BattlePassEndWin.h"
#include "liveops/battlepass/windows/BattlePassGoldWin.h"
#include "liveops/battlepass/windows/BattlePassMain.h"
#include "liveops/battlepass/windows/BattlePassSidePanels.h"
#include "liveops/battlepass/windows/BattlePassTrack.h"
#include "liveops/battlepass/windows/BattlePassWin.h"
#include "liveops/comeback/ComeBackPassLevelWin.h"
#include "liveops/comeback/ComeBackRewardWin.h"
#include "liveops/dressed/CostumeFigure.h"
#include "liveops/dressed/DressedCell.h"
#include "liveops/dressed/DressedCharacter.h"
#include "liveops/dressed/DressedWin.h"
#include "liveops/head/HeadCell.h"
#include "liveops/head/PlayerAvatar.h"
#include "liveops/league/windows/GatherBeginWin.h"
#include "liveops/league/windows/GatherRuleWin.h"
#include "liveops/league/windows/GatherWin.h"
#include "liveops/league/windows/LeagueEndWin.h"
#include "liveops/league/windows/LeagueMatchWin.h"
#include "liveops/league/windows/LeagueRankCell.h"
#include "liveops/league/windows/LeagueRankList.h"
#include "liveops/league/windows/LeagueRankRuleWin.h"
#include "liveops/league/windows/LeagueRankWin.h"
#include "liveops/league/windows/ProgressGift.h"
#include "liveops/league/windows/ProgressGifts.h"
#include "liveops/mail/MailCell.h"
#include "liveops/mail/MailDetailWin.h"
#include "liveops/mail/MailListWin.h"
#include "liveops/passgift/GetGiftItemScript.h"
#include "liveops/passgift/PassLevelReward.h"
#include "liveops/passgift/PassLevelRewardProgress.h"
#include "liveops/passgift/PassLevelRewardWin.h"
#include "liveops/sign/SignCellScript.h"
#include "liveops/sign/SignWin.h"
#include "liveops/task/AchievementCell.h"
#include "liveops/task/AchievementWin.h"
#include "liveops/task/TodayTaskHintWin.h"
#include "liveops/task/TodayTaskNode.h"
#include "liveops/task/TodayTaskRefreshWin.h"
#include "liveops/task/TodayTaskWeekNode.h"
#include "liveops/task/TodayTaskWin.h"
#include "liveops/winstreak/StreakGiftScript.h"
#include "liveops/winstreak/WinStreakWin.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddLiveOpsTypes(ComponentTypes& components, WindowMgr& windows) {
    // Components
    components.Add<BattlePassBuyLv>("BattlePassBuyLv");
    components.Add<BattlePassCell>("BattlePassCell");
    components.Add<BattlePassEndCell>("BattlePassEndCell");
    // No include above is named after this type, nor after BattlePassBuyLv or BattlePassRule, so
    // do not judge from the include names alone which headers are still needed.
    components.Add<BattlePassHelp>("BattlePassHelp");
    // This is a component, found by its string, whereas BattlePassWin below is a window, found by
    // its WinName. The similar names do not make them interchangeable.
    components.Add<BattlePassMain>("BattlePassMain");
    components.Add<BattlePassRule>("BattlePassRule");
    components.Add<BattlePassTrack>("BattlePassTrack");
    components.Add<GetGiftItemScript>("GetGiftItemScript");
    components.Add<LeagueRankCell>("LeagueRankCell");
    components.Add<LeagueRankList>("LeagueRankList");
    components.Add<ProgressGift>("ProgressGift");
    components.Add<ProgressGifts>("ProgressGifts");
    // From here the names no longer follow the alphabet, as Pass comes after Progress; search the
    // list before adding one.
    components.Add<PassLevelReward>("PassLevelReward");
    components.Add<PassLevelRewardProgress>("PassLevelRewardProgress");
    components.Add<StreakGiftScript>("StreakGiftScript");

    // Windows
    windows.Register<BattlePassWin>(WinName::BattlePass);
    // The exception to the naming: this WinName keeps the ending "Win", while the other windows
    // here drop it, as BattlePassGoldWin does for WinName::BattlePassGold. Deriving the value from
    // the pattern would give a different name.
    windows.Register<BattlePassEndWin>(WinName::BattlePassEndWin);
    windows.Register<BattlePassGoldWin>(WinName::BattlePassGold);
    windows.Register<ComeBackPassLevelWin>(WinName::ComeBackPassLevel);
    windows.Register<ComeBackRewardWin>(WinName::ComeBackReward);
    windows.Register<GatherBeginWin>(WinName::GatherBegin);
    windows.Register<GatherRuleWin>(WinName::GatherRule);
    windows.Register<GatherWin>(WinName::Gather);
    windows.Register<LeagueEndWin>(WinName::LeagueEnd);
    windows.Register<LeagueMatchWin>(WinName::LeagueMatch);
    windows.Register<LeagueRankRuleWin>(WinName::LeagueRankRule);
    windows.Register<LeagueRankWin>(WinName::LeagueRank);
    // WinName::PassLevelReward means this window, while the string "PassLevelReward" above means
    // the component of that name. The two are keys of different tables, so they do not clash.
    windows.Register<PassLevelRewardWin>(WinName::PassLevelReward);
    windows.Register<WinStreakWin>(WinName::WinStreak);
    // The second batch of components starts here, after windows have already been registered. A
    // component missing from the first list may well be in this one.
    components.Add<AchievementCell>("AchievementCell");
    components.Add<CostumeFigure>("CostumeFigure");
    components.Add<DressedCell>("DressedCell");
    components.Add<DressedCharacter>("DressedCharacter");
    components.Add<HeadCell>("HeadCell");
    components.Add<MailCell>("MailCell");
    components.Add<PlayerAvatar>("PlayerAvatar");
    components.Add<SignCellScript>("SignCellScript");
    components.Add<TodayTaskNode>("TodayTaskNode");
    components.Add<TodayTaskWeekNode>("TodayTaskWeekNode");

    // Windows
    windows.Register<AchievementWin>(WinName::Achievement);
    // The window and its parts are registered separately: DressedWin here by WinName, DressedCell
    // and DressedCharacter above by string. Renaming one of them leaves the others as they are.
    windows.Register<DressedWin>(WinName::Dressed);
    windows.Register<MailDetailWin>(WinName::MailDetail);
    windows.Register<MailListWin>(WinName::MailList);
    windows.Register<SignWin>(WinName::Sign);
    windows.Register<TodayTaskWin>(WinName::TodayTask);
    // The hint and refresh windows have values of their own beside WinName::TodayTask, so each can
    // be asked for by itself.
    windows.Register<TodayTaskHintWin>(WinName::TodayTaskHint);
    windows.Register<TodayTaskRefreshWin>(WinName::TodayTaskRefresh);
}

}  // namespace bellhop
