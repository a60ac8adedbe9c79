/*
 * Runs one goal's chest: Init sets the goal and the resting state, UpdateStatus turns the chest to
 * reached as the bar rises, OpenGift plays the opening and PlayIdle brings it back to rest.
 * complated_ stays set until the next Init, and it also ends the tip on a tap.
 */
#include "liveops/league/windows/ProgressGift.h"

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/presentation/SpineAniHandle.h"
#include "liveops/league/windows/LeagueView.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr const char* kReachedState = "2";
constexpr const char* kOpeningState = "3";
constexpr const char* kIdleState = "4";

}  // namespace

void ProgressGift::OnCreate() {
    node().Require<Button>("btnGift")->onClick.Add({this, &ProgressGift::OnClickGift});
}

void ProgressGift::Init(int goal, const std::string& gift, int cur) {
    progress_ = goal;
    pack_ = GiftPackConfMgr::Instance().GetModel(gift);
    // A goal already met here is never reported by UpdateStatus, so its chest does not open again.
    complated_ = cur >= goal;
    UIExp::setText(node().Require<Label>("txtTarget"), goal);
    PlayIdle();
}

bool ProgressGift::UpdateStatus(float cur) {
    if (complated_ || cur < static_cast<float>(progress_)) {
        return false;
    }
    complated_ = true;
    Play(kReachedState, /*loop=*/true);
    return true;
}

void ProgressGift::OpenGift() {
    Play(kOpeningState, /*loop=*/false);
}

void ProgressGift::PlayIdle() {
    Play(kIdleState, /*loop=*/true);
    // The mark is refreshed only here, so it appears after the opening, not when the goal is
    // reached.
    node().At("objComplate").SetActive(complated_);
}

void ProgressGift::Play(const char* state, bool loop) {
    if (pack_) {
        node().Require<SpineAniHandle>("btnGift/chest")->PlayAniByName(pack_->icon + state, loop);
    }
}

void ProgressGift::OnClickGift() {
    if (!complated_) {
        LeagueView::ShowGiftTip(pack_, node().At("btnGift"));
    }
}

}  // namespace bellhop
