/*
 * Covers a lodging's way from dirty to clean. ShowDirt puts up the mess with a bubble for the
 * level's cleaning item, and StartCleaning has a waiter who holds that item do the cleaning as a
 * MakeFood job, whose callback calls Cleaned. AutoClean works without a new waiter, and autoClean_
 * tells ShowCleanedEffect which star to play.
 */
#include <utility>

#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/audio/SoundMgr.h"
#include "framework/presentation/SpineAniHandle.h"
#include "hub/guide/GuideCompontent.h"
#include "level/entity/NeedIcon.h"
#include "level/installation/Lodging.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

constexpr std::string_view kBubbleEffect = "Assets/Prefabs/Effects/Scence/BubbleEffect.prefab";
constexpr std::string_view kCleanedStar = "Assets/Prefabs/Scenes/Common/CleanedStar.prefab";
constexpr std::string_view kAutoCleanedStar = "Assets/Prefabs/Scenes/Common/AutoCleanedStar.prefab";
constexpr float kDirtIconPixels = 80;

}  // namespace

void Lodging::ShowDirt() {
    objClean_->SetActive(true);
    if (auto* icon = objClean_->Get<SpriteRenderer>("bubble/item/icon")) {
        SetNeedIcon(*icon, LevelMgr::Instance().GetCleanId(), OrderType::Clean, kDirtIconPixels);
    }
    ShowDirtBubble(true);
}

void Lodging::ShowDirtBubble(bool show) {
    if (Node* bubble = objClean_->Find("bubble")) {
        bubble->SetActive(show);
    }
}

void Lodging::StartCleaning(Character& waiter, const AttachControl& stop) {
    const int cleanId = LevelMgr::Instance().GetCleanId();
    const int hand = waiter.MatchHander(cleanId);
    // Without the cleaning item in hand nothing starts, and the dirt and its bubble stay for
    // another try.
    if (hand == Hand::None) {
        waiter.ShowNotItem(cleanId, stop.attachType);
        return;
    }
    SoundMgr::Instance().PlaySound(Sound::Cleaning);
    waiter.gameObject->SetPosition(gameObject->Position());
    ShowDirtBubble(false);
    cleanEffect_.Show(kBubbleEffect, *gameObject,
                      {this, [](SpineAniHandle& bubbles) { bubbles.PlayAniByName("animation", true); }});
    waiter.DoWork();
    // The item leaves the hand only when the work is done, so the hand found above is kept for the
    // callback.
    MakeFood({&waiter, [this, &waiter, hand] {
                  SoundMgr::Instance().StopSoundById(Sound::Cleaning);
                  Cleaned();
                  waiter.ShowHand();
                  waiter.ChangeHanderId(0, hand, false);
              }});
}

void Lodging::OnThingMakeEnd() {
    HotelInstallation::OnThingMakeEnd();
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFoodMaked);
}

void Lodging::AutoClean() {
    if (!IsDirty()) {
        return;
    }
    // Set before the branch, because ShowCleanedEffect reads it on the way through Cleaned.
    autoClean_ = true;
    if (working) {
        // The callback given to MakeFood also stops the sound and empties the waiter's hand, so a
        // cleaning under way is ended as a job instead of calling Cleaned directly.
        OnThingMakeEnd();
    } else {
        Cleaned();
    }
}

void Lodging::Cleaned() {
    BecomeFree();
    ShowCleanedEffect();
}

void Lodging::ShowCleanedEffect() {
    // Reading the flag also clears it, so the booster's star doesn't carry over to the next
    // cleaning by hand. The lambda keeps its own copy because the star loads asynchronously.
    const bool byBooster = std::exchange(autoClean_, false);
    const auto play = [this, byBooster](SpineAniHandle& stars) {
        // Checked when the star arrives, not when it was asked for; if a reset is due by then, the
        // star goes back to the pool unplayed.
        if (needReset_) {
            cleanedEffect_.Hide();
            return;
        }
        stars.PlayAniByName(byBooster ? "work_1" : "animation", false, {&cleanedEffect_, &PooledEffect::Hide});
    };
    cleanedEffect_.Show(byBooster ? kAutoCleanedStar : kCleanedStar, *gameObject, {this, play});
}

}  // namespace bellhop
