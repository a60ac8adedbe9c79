/*
 * Hangs a car on whoever drives it, the owner or a waiter, and puts it back under the scene root
 * when it is parked. A waiter takes precedence over the owner as the driver. Boarding and parking
 * may be asked for before the scene object is loaded; they are then recorded in waiter_ and
 * isGetOff_, and OnLoaded carries them out. What boarding changes on the driver, such as speed and
 * mask, is undone on getting off.
 */
#include "level/vehicle/PrivateCar.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/audio/SoundMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/staff/Waiter.h"
#include "level/vehicle/CarConf.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr int kCarBodies = 2;
constexpr int kCarColours = 3;
/// What driving adds to a guest's speed.
constexpr float kDrivingSpeedBonus = 1;
/// Draw orders among the driver's own parts, and above the order of the driver who has just got out.
constexpr int kDrivenRearOrder = -1;
constexpr int kDrivenBodyOrder = 10;
constexpr int kParkedRearOrder = 9;
constexpr int kParkedBodyOrder = 10;
constexpr std::string_view kCarRearPath = "Spine/hou/che2-hou1";

float GuestWalkingSpeed() {
    return HotelConfigHepler::Instance().GetMoveSpeed(ActorType::Guest);
}

}  // namespace

void PrivateCar::ReBuild(Guest& guest, const CarConf& conf) {
    // The row is kept by address and has to outlive its use by the car. Row and owner are set
    // before Reactivate, since OnLoaded needs both.
    carConf_ = &conf;
    owner_ = &guest;
    speed = conf.speed;
    isGetOff_ = false;
    if (Reactivate()) {
        OnLoaded();
    } else {
        LoadRes(conf.path);
    }
}

void PrivateCar::OnResLoaded(Node& obj) {
    gameObject = &obj;
    isLoaded = true;
    aniCtl.Init(*this);
    curSpinePath = "Assets/Arts/Spine/ScenesLevel15/che1/che1_SkeletonData.asset";
    OnLoaded();
}

void PrivateCar::OnLoaded() {
    carId_ = Random::Level().Range(1, kCarBodies + 1);
    colorId_ = Random::Level().Range(1, kCarColours + 1);
    curAniName.clear();
    ReLoadSpine(GetSpinePath());
    // The folder follows the body and the file name the colour: body 1 in colour 2 uses
    // che1/che2-hou1.png.
    UIExp::SetSRSprite(gameObject->Require<SpriteRenderer>(kCarRearPath),
                       fmt::format("Assets/Arts/Spine/ScenesLevel15/che{0}/che{1}-hou1.png", carId_, colorId_));
    // A waiter may have boarded while the object was loading. Boarding is run again, now that
    // there is something to hang on him.
    if (waiter_) {
        WaiterBoarding(*waiter_);
        return;
    }
    // GuestBoarding clears the flag, so it is saved first. A car parked during loading is boarded
    // for a moment and then properly parked.
    const bool parkedMeanwhile = isGetOff_;
    GuestBoarding();
    if (parkedMeanwhile) {
        GetOff();
    }
}

std::string PrivateCar::GetSpinePath() {
    return fmt::format("Assets/Arts/Spine/ScenesLevel15/che{0}/che{0}_SkeletonData.asset", carId_);
}

void PrivateCar::OnReLoad() {
    PlayAni(curAniName, {}, !isGetOff_);
}

void PrivateCar::GuestBoarding() {
    // When a level ends, the owner may come for a car that the waiter is still driving.
    ReleaseWaiter();
    isGetOff_ = false;
    // Without the object the guest keeps its own pose and speed, and OnLoaded calls this again. A
    // walking speed of 3 becomes 4 at the wheel, and GetOff sets it back to 3.
    if (gameObject) {
        owner_->PlayAni(AniName::sitwait1);
        owner_->speed = GuestWalkingSpeed() + kDrivingSpeedBonus;
        HangOn(*owner_);
    }
}

void PrivateCar::WaiterBoarding(Waiter& waiter) {
    // Set even before the object exists, because OnLoaded decides by it who is driving.
    waiter_ = &waiter;
    isGetOff_ = false;
    waiter.PlayAni(AniName::idle2);
    waiter.ChangeGuideSpeed(carConf_->speed);
    if (gameObject) {
        HangOn(waiter);
    }
}

void PrivateCar::HangOn(Actor& driver) {
    gameObject->SetParent(driver.gameObject->At("car"));
    // Position and scale are reset because ParkAt leaves world values on the object. Under the
    // driver's node the car follows his movement.
    gameObject->SetLocalPosition({});
    gameObject->SetScale(1);
    gameObject->Require<SpriteMask>("Mask")->Cut(driver.gameObject->At("Spine"));
    SetDrawOrder(kDrivenRearOrder, kDrivenBodyOrder);
    IntoMove();
}

void PrivateCar::GetOff() {
    // The flag is set even when nothing is loaded, which is how OnLoaded learns of the parking. A
    // second call only lets a waiter go and does not park again.
    if (std::exchange(isGetOff_, true) || !gameObject) {
        ReleaseWaiter();
        return;
    }
    if (waiter_) {
        // Parking comes first, since it still needs the waiter for direction and draw order.
        ParkAt(*waiter_);
        ReleaseWaiter();
    } else if (owner_) {
        ParkAt(*owner_);
        owner_->speed = GuestWalkingSpeed();
        SpriteMask::Uncut(owner_->gameObject->At("Spine"));
        IntoIdle();
    }
}

void PrivateCar::ParkAt(const Actor& driver) {
    // The position is taken while the car still hangs on its driver and restored under the root,
    // so the car stays where he stopped.
    const Vec2 position = gameObject->Position();
    gameObject->SetParent(Scene::Get().Root());
    gameObject->SetPosition(position);
    // The size is the owner's, even when a waiter parks, and the sign is the driver's: a size of
    // 0.8 with a driver mirrored at -1 gives (-0.8, 0.8).
    const float size = owner_ ? owner_->scale : driver.scale;
    gameObject->SetScale({std::copysign(size, driver.gameObject->Scale().x), size});
    SetDrawOrder(driver.GetSortOrder() + kParkedRearOrder, driver.GetSortOrder() + kParkedBodyOrder);
}

// Does nothing without a waiter, so callers need not check. It has to run before a new driver's
// HangOn, as it stops the driving sound and plays the idle animation.
void PrivateCar::ReleaseWaiter() {
    if (Waiter* waiter = std::exchange(waiter_, nullptr)) {
        waiter->ChangeGuideSpeed(1);
        SpriteMask::Uncut(waiter->gameObject->At("Spine"));
        SoundMgr::Instance().StopSoundById(carConf_->movesound);
        PlayAni(InColor(carConf_->idle), {}, true);
    }
}

void PrivateCar::SetDrawOrder(int rear, int body) {
    gameObject->Require<SpriteRenderer>(kCarRearPath)->order = rear;
    gameObject->Require<Skeleton>("Spine")->order = body;
}

void PrivateCar::IntoMove() {
    PlayAni(InColor(carConf_->move), {}, true);
    SoundMgr::Instance().PlaySound(carConf_->movesound);
}

void PrivateCar::IntoIdle() {
    PlayAni(InColor("stop"));
    AddAni(InColor(carConf_->idle), {}, true);
    SoundMgr::Instance().PlaySound(carConf_->idlesound);
}

// The prefix "stop" with colour 3 gives "stop3".
std::string PrivateCar::InColor(const std::string& aniPrefix) const {
    return aniPrefix + std::to_string(colorId_);
}

Guest* PrivateCar::GetOwner() const {
    return owner_;
}

bool PrivateCar::HasWaiter() const {
    return waiter_ != nullptr;
}

void PrivateCar::Recycle() {
    // Takes the car off its driver before it is recycled, and while owner_ is still set, because
    // the owner's speed and mask are restored through it.
    GetOff();
    Actor::Recycle();
    owner_ = nullptr;
    EntityMgr::Instance().RecyclePrivateCar(*this);
}

void PrivateCar::Destory() {
    GetOff();
    Actor::Destory();
}

}  // namespace bellhop
