// How each feature shows in the hub: its red dot, its button and its turn among the windows that open by themselves.
#include <algorithm>

#include "app/wiring/Wiring.h"
#include "framework/save/DataUtils.h"
#include "hub/feature/FeatureButton.h"
#include "hub/main/MainWinSources.h"
#include "hub/scene/AutoOpenQueue.h"
#include "hub/spur/SpurLevelButton.h"
#include "hub/state/GlobCompontents.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WinName.h"

namespace bellhop {

namespace {

bool AnyHotelProfitDue() {
    return std::ranges::any_of(HotelsConfMgr::Instance().GetAllModel(), [](const HotelsConf& hotel) {
        return LevelCompontents::Instance().profits.IsReceivedProfit(hotel.id);
    });
}

void AddRedDotRules(RedPointCompontents& dots) {
    dots.SetRule(RedPointEvt::DailyGift, [] { return GlobCompontents::Instance().CheckDailyGiftState(); });
    dots.SetRule(RedPointEvt::HotelProfit, AnyHotelProfitDue);
    dots.SetRule(RedPointEvt::System, [] { return !DataUtils::HasKey(PlayerPrefsKey::SystemWinShow); });
}

void AddFeatureButtons(FeatureButtons& buttons) {
    buttons.Add<FullScreenButton>(FunctionOpenType::CHAPTERSELECT, WinName::Chapter);
    buttons.Add<SpurLevelButton>(FunctionOpenType::SpurLevel);
    buttons.Add<FeatureButton>(FunctionOpenType::UPGRADE);
}

void AddAutoOpenEntries(AutoOpenEntries& entries) {
    entries.Add(WinName::HotelUnlock, [] { return GlobCompontents::Instance().CheckHotelUnlockState(); });
    entries.Add(WinName::Upgrade, [] { return GlobCompontents::Instance().CheckUpgradeAutoOpen(); });
}

void SetMainWinSources([[maybe_unused]] MainWinSources& sources) {}

}  // namespace

void WireHub() {
    AddRedDotRules(RedPointCompontents::Instance());
    AddFeatureButtons(FeatureButtons::Instance());
    AddAutoOpenEntries(AutoOpenEntries::Instance());
    SetMainWinSources(MainWinSources::Instance());
}

}  // namespace bellhop
