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
#include "liveops/passgift/GetGiftItemScript.h"
#include "liveops/passgift/PassLevelReward.h"
#include "liveops/passgift/PassLevelRewardProgress.h"
#include "liveops/passgift/PassLevelRewardWin.h"
#include "liveops/winstreak/StreakGiftScript.h"
#include "liveops/winstreak/WinStreakWin.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddLiveOpsTypes(ComponentTypes& components, WindowMgr& windows) {
    // Components
    components.Add<BattlePassBuyLv>("BattlePassBuyLv");
    components.Add<BattlePassCell>("BattlePassCell");
    components.Add<BattlePassEndCell>("BattlePassEndCell");
    components.Add<BattlePassHelp>("BattlePassHelp");
    components.Add<BattlePassMain>("BattlePassMain");
    components.Add<BattlePassRule>("BattlePassRule");
    components.Add<BattlePassTrack>("BattlePassTrack");
    components.Add<GetGiftItemScript>("GetGiftItemScript");
    components.Add<PassLevelReward>("PassLevelReward");
    components.Add<PassLevelRewardProgress>("PassLevelRewardProgress");
    components.Add<StreakGiftScript>("StreakGiftScript");

    // Windows
    windows.Register<BattlePassWin>(WinName::BattlePass);
    windows.Register<BattlePassEndWin>(WinName::BattlePassEndWin);
    windows.Register<BattlePassGoldWin>(WinName::BattlePassGold);
    windows.Register<ComeBackPassLevelWin>(WinName::ComeBackPassLevel);
    windows.Register<ComeBackRewardWin>(WinName::ComeBackReward);
    windows.Register<PassLevelRewardWin>(WinName::PassLevelReward);
    windows.Register<WinStreakWin>(WinName::WinStreak);
}

}  // namespace bellhop
