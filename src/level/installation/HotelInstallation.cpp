/*
 * Runs the shared life of a hotel's fixtures: growth at a level's start, timed making, taps and
 * serving. OnFightStart calls Grow to take over a saved unlock or upgrade, and then starts
 * automatic making, at once or after the level-up effect. MakeFood sets working and starts the
 * progress clock, whose end calls OnThingMakeEnd to clear the state and run the stored action.
 * ResetData cancels a running making and a pending level-up action. Looks are left to the model,
 * which reads unLock and curLv from here.
 */
#include "level/installation/HotelInstallation.h"

#include <utility>

#include "framework/audio/SoundMgr.h"
#include "framework/tables/GlobalConfMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"
#include "liveops/dressed/DressedCompontents.h"

namespace bellhop {
namespace {

constexpr float kLevelUpSeconds = 2;
constexpr float kShortestWorkTime = 0.1F;

bool IsCleanedByWaiter(const HotelInstallation& installation) {
    return installation.InstallationType() == HotelInstallationType::Room ||
           installation.InstallationType() == HotelInstallationType::DinnerTable;
}

}  // namespace

HotelInstallation::HotelInstallation(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : thingModel(&model),
      curConf(conf),
      curLv(UpgradeCompontents::Instance().GetHotelInstallationLevel(conf.id)),
      unLock(UpgradeCompontents::Instance().InstallationIsUnLock(conf.unlock)) {
    gameObject = &model.node();
    aniCtl.Init(model.spineAniHandle);
    makeProgress_.Init(model.FindPart("MakeProgress"), {this, &HotelInstallation::OnThingMakeEnd});
}

float HotelInstallation::GetWaitTime() const {
    return AtLevel(curConf.ordersWaitTime, curLv) +
           DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddWaitTime);
}

float HotelInstallation::GetWorkTime() const {
    const float seconds =
        BaseWorkTime() - DressedCompontents::Instance().GetDressedAttribute(FightAttribute::DuceMakeTime);
    // Both factors multiply the seconds, so smaller values are faster. With 3 seconds of base
    // time, 1 off for costumes, a makeSpeedRate of 0.5 and a guideAddSpeed of 1, the result is 1
    // second. A reduction of 3 or more leaves 0.1 seconds before the factors.
    return (seconds > 0 ? seconds : kShortestWorkTime) * LevelCompontents::Instance().makeSpeedRate * guideAddSpeed;
}

float HotelInstallation::BaseWorkTime() const {
    const AttachControl* supply =
        IsCleanedByWaiter(*this) ? LevelMgr::Instance().GetAttachControl(OrderType::Clean) : nullptr;
    // Rooms and dinner tables take the time of the Clean stop. If its installation is absent, or
    // is itself a room or dinner table, the installation's own configured time applies.
    if (supply && supply->Installation() && !IsCleanedByWaiter(*supply->Installation())) {
        return supply->GetWorkTime();
    }
    return AtLevel(curConf.workTimes, curLv);
}

int HotelInstallation::GetGolds() const {
    return AtLevel(curConf.golds, curLv);
}

int HotelInstallation::GetCheckGold(bool checkIn) const {
    return AtLevel(checkIn ? curConf.checkInRewards : curConf.checkOutRewards, curLv);
}

HotelInstallation::Growth HotelInstallation::Grow() {
    needReset_ = false;
    if (unLock) {
        return UpLv() ? Growth::Upgraded : Growth::Unchanged;
    }
    if (!UpgradeCompontents::Instance().InstallationIsUnLock(curConf.unlock)) {
        return Growth::StillLocked;
    }
    unLock = true;
    // An upgrade bought between the unlocking victory and this level is taken over at the next start, like any other.
    thingModel->UnLock(true);
    return Growth::Unlocked;
}

void HotelInstallation::AfterLevelUpEffect(Action action) {
    levelUpTimer_ = AddTimer(kLevelUpSeconds, std::move(action));
}

void HotelInstallation::OnFightStart() {
    switch (Grow()) {
        case Growth::StillLocked:
            break;
        case Growth::Unchanged:
            // No effect plays in this case, so the look is refreshed here; after an unlock or
            // upgrade the model does it when the effect reveals the change.
            thingModel->UpdateSprite();
            if (thingModel->autoMake) {
                MakeFood();
            }
            break;
        case Growth::Unlocked:
        case Growth::Upgraded:
            if (thingModel->autoMake) {
                AfterLevelUpEffect({this, [this] { MakeFood(); }});
            } else {
                PlayIdle();
            }
            break;
    }
}

bool HotelInstallation::UpLv() {
    const int savedLevel = UpgradeCompontents::Instance().GetHotelInstallationLevel(ThingId());
    if (curLv >= savedLevel) {
        return false;
    }
    SoundMgr::Instance().PlaySound(Sound::InstallationLevelUp);
    // Set before the model's UpLv, whose delayed reveal picks sprites and skins by curLv.
    curLv = savedLevel;
    thingModel->UpLv();
    return true;
}

void HotelInstallation::PlayIdle() {
    SoundMgr::Instance().StopSoundById(thingModel->workSoundId);
}

void HotelInstallation::PlayWork() {
    SoundMgr::Instance().PlaySound(thingModel->workSoundId);
}

void HotelInstallation::OnClick(AttachControl& attacher) {
    if (unLock) {
        AddCharacterMoveEvent(attacher);
        GuideCompontent::Instance().AttachCondition(GuideCondition::OnClickAttach, EnumName(attacher.attachType));
    }
}

void HotelInstallation::AddCharacterMoveEvent(AttachControl& attacher) {
    Character* staff = EntityMgr::Instance().GetCharacter(thingModel->characterType);
    // A tap beyond the limit is dropped, not remembered: with a limit of 5 and 5 orders queued,
    // the sixth is lost.
    if (staff && staff->GetOrderNum() < GlobalConfMgr::Instance().GetMaxOrderNum()) {
        staff->AddMoveEvent(attacher);
    }
}

void HotelInstallation::MakeFood(Action action) {
    ShowMakeProGress();
    onMakeEnd_ = std::move(action);
}

void HotelInstallation::ShowMakeProGress() {
    working = true;
    makeProgress_.Show(GetWorkTime());
    PlayWork();
}

void HotelInstallation::OnThingMakeEnd() {
    // A reset clears working, so a clock end that still comes in afterwards is ignored.
    if (!working) {
        return;
    }
    PlayIdle();
    makeProgress_.Hide();
    // Cleared before the action runs, because the action may start the next making, which sets it
    // again.
    working = false;
    // A changed tutorial speed lasts until the end of one making.
    ChangeGuideSpeed(1);
    onMakeEnd_.CallOnce();
}

void HotelInstallation::ChangeGuideSpeed(float sc) {
    Entity::ChangeGuideSpeed(sc);
    makeProgress_.ChangeSpeed(sc);
}

void HotelInstallation::ResetData() {
    levelUpTimer_.Reset();
    PlayIdle();
    // The action of an interrupted making must not run in a later level.
    onMakeEnd_ = nullptr;
    needReset_ = true;
    working = false;
    makeProgress_.Hide();
}

Guest* HotelInstallation::WaitingGuest(const AttachControl& stop) {
    Guest* guest = stop.GetCurReadyGuest();
    // A guest at the stop in any other status counts as no guest, so ServeFromHand would send the
    // waiter on.
    return guest && guest->behaviorStatus == BehaviorStatus::Wait ? guest : nullptr;
}

void HotelInstallation::ServeFromHand(Character& waiter, Guest* guest, const AttachControl& stop) {
    if (!guest) {
        waiter.DoNextOrder();
        return;
    }
    const int hand = waiter.MatchHander(guest->curNeedId);
    if (hand == Hand::None) {
        waiter.ShowNotItem(guest->curNeedId, stop.attachType);
        return;
    }
    guest->OnGetItem();
    // Id 0 empties the hand that held the match, once the guest has taken the item.
    waiter.ChangeHanderId(0, hand, false);
}

}  // namespace bellhop
