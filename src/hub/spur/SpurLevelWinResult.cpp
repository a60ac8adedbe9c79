// What the spur map does when the player comes back from a level.

#include "framework/events/EvtName.h"
#include "hub/main/CoinBurst.h"
#include "hub/spur/SpurLevelWin.h"
#include "hub/spur/SpurScroll.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Degrees of the wheel between two levels, to or from a reward level, and from one road's end to the next one's start.
constexpr float kLevelStep = 0.7F;
constexpr float kRewardStep = 1.1F;
constexpr float kHotelStep = 4.3F;

/// This many levels at either end of the wheel are in view without turning it.
constexpr int kLevelsInView = 5;

}  // namespace

bool SpurLevelWin::BackFromVictory() {
    return LevelMgr::Instance().enterMainStatus == EnterMainStatus::FromLevel && LevelCompontents::Instance().isVictory;
}

bool SpurLevelWin::RewardDue() {
    return LevelCompontents::Instance().OwedSpurReward() != 0;
}

void SpurLevelWin::OfferUpgrades() {
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    if (BackFromVictory() && upgrades.upOverList.empty() && upgrades.HasSomeCouldUp()) {
        WindowMgr::Instance().OpenWin(WinName::Upgrade);
    }
}

void SpurLevelWin::FollowResult() {
    const LevelCompontents& progress = LevelCompontents::Instance();
    const int level = progress.CurSpurlevel();
    const int number = progress.TempSpurLevel();
    if (!progress.isVictory) {
        if (number > kLevelsInView && !HotelIds::OpensSpurGroup(level)) {
            spurScroll_->RotateWithAngle(-kLevelStep);
        }
        return;
    }
    coinBurst_->Play(GetGoldIconPos());
    const int lastNumber = HotelConfigHepler::Instance().GetSpurHotelCount() * HotelIds::SpurLevelsPerHotel;
    if (number > kLevelsInView && number < lastNumber - kLevelsInView) {
        const bool besideReward = HotelIds::ClosesSpurGroup(level - 1) || HotelIds::ClosesSpurGroup(level - 2);
        spurScroll_->RotateWithAngle(besideReward ? kRewardStep : kLevelStep);
    }
}

void SpurLevelWin::PayReward() {
    LevelCompontents& progress = LevelCompontents::Instance();
    // The road may have moved on to the next hotel since the victory, when the game was started again.
    const GiftPackConf* pack = SpurLevelCell::RewardOf(progress.OwedSpurReward());
    progress.SettleSpurReward();
    if (!pack || pack->itemid.empty()) {
        OnItemAdded();
        return;
    }
    pack->Grant();
    const Action shown{this, &SpurLevelWin::OnItemAdded};
    const ItemConf* onlyItem = pack->itemid.size() == 1 ? ItemConfMgr::Instance().GetModel(pack->itemid[0]) : nullptr;
    if (onlyItem) {
        const SpurLevelCell* cell = spurScroll_->CurCell();
        UIUtils::MoveItemAni(*onlyItem, cell ? cell->Position() : Vec2(), FlightTarget(onlyItem->id), shown);
    } else {
        DisplayItemWin::Open(pack->itemid, pack->num, shown);
    }
}

Vec2 SpurLevelWin::FlightTarget(int itemId) const {
    if (itemId == ItemComponent::Instance().ChapterGoldId()) {
        return GetGoldIconPos();
    }
    switch (itemId) {
        case ItemId::Diamond:
            return GetGotIconPos();
        case ItemId::UnlimitedEnergy:
            return GetEnegryIconPos();
        case ItemId::SpurTicket:
            return GetTicketIconPos();
        default:
            return GetLevelIconPos();
    }
}

void SpurLevelWin::OnItemAdded() {
    // The player may have gone on while the reward was flying.
    if (!IsShow()) {
        return;
    }
    UpdateTicket();
    LevelCompontents& progress = LevelCompontents::Instance();
    progress.OnSpureLevelVictoryEixt();
    if (const int hotel = HotelIds::HotelOf(progress.CurSpurlevel()); hotel != progress.CurChapter()) {
        UIUtils::ShowLoading();
        Transform().interactable = false;
        AddListen(EvtName::OnLevelLoaded, {this, &SpurLevelWin::OnLevelLoaded});
        progress.ChangeHotel(hotel, /*spur=*/true, /*go=*/true);
        spurScroll_->RotateWithAngle(kHotelStep);
        spurScroll_->UpdateData();
        spurScroll_->ShowCurTip(*tranCurTip_);
        ShowLevelButton();
    }
    OfferUpgrades();
}

void SpurLevelWin::OnLevelLoaded() {
    RemoveListen(EvtName::OnLevelLoaded, {this, &SpurLevelWin::OnLevelLoaded});
    UIUtils::HideLoading();
    Transform().interactable = true;
    // When the next hotel has failed to load, the old one is back, and the next level cannot be played in it.
    const LevelCompontents& progress = LevelCompontents::Instance();
    if (progress.CurChapter() != HotelIds::HotelOf(progress.CurSpurlevel())) {
        SureSpurLevel();
    }
}

}  // namespace bellhop
