/*
 * Loads the three kinds of tips on demand and decides what happens to requests made meanwhile.
 * Toasts come from a pool that grows when no idle one is left, and each returns to it when its
 * clip is over. The spinner is loaded when wanted and unloaded when hidden, while the description
 * tip is kept and reused. Since loads finish later, their callbacks check what is still wanted.
 */
#include "ui/popups/TipLayer.h"

#include "engine/core/Time.h"
#include "framework/resources/ResMgr.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr double kToastGapSeconds = 0.5;

void LoadIntoTipPanel(const std::string& address, Callback<Node*> loaded) {
    ResMgr::Instance().InstantiateAsync(address, std::move(loaded), &WindowMgr::Instance().TipPanel());
}

}  // namespace

void TipLayer::ShowToast(std::string text) {
    // Toasts that come too soon are dropped, not queued: one 0.3 s after the last is never seen. A
    // dropped toast does not move the time, so a steady stream still shows one about every half
    // second.
    if (lastToastTime_ && Time::SinceStart() - *lastToastTime_ < kToastGapSeconds) {
        return;
    }
    lastToastTime_ = Time::SinceStart();
    if (!alertPool_.empty()) {
        AlertTipPopUp& idle = *alertPool_.front();
        // Taken out of the pool while it plays, so that a second toast cannot overwrite its text.
        alertPool_.pop_front();
        StartToast(idle, text);
        return;
    }
    LoadIntoTipPanel("AlertTip", {this, [this, text = std::move(text)](Node* obj) {
                                      if (obj) {
                                          StartToast(*obj->Require<AlertTipPopUp>(), text);
                                      }
                                  }});
}

void TipLayer::StartToast(AlertTipPopUp& toast, const std::string& text) {
    toast.ShowAlert(text, {this, [this, &toast] { alertPool_.emplace_back(&toast); }});
}

void TipLayer::ShowSpinner() {
    if (!std::exchange(spinnerWanted_, true)) {
        LoadIntoTipPanel("Assets/Prefabs/Windows/Loading.prefab", {this, &TipLayer::OnSpinnerLoaded});
    }
}

void TipLayer::OnSpinnerLoaded(Node* obj) {
    // HideSpinner may have run during the load, and the late spinner is then unloaded at once.
    // Show, hide and show again in quick succession start two loads: the first to arrive is kept
    // and the second unloaded.
    if (spinnerWanted_ && !spinner_) {
        spinner_ = obj;
    } else {
        ResMgr::Instance().UnLoadInstance(obj);
    }
}

void TipLayer::HideSpinner() {
    spinnerWanted_ = false;
    ResMgr::Instance().UnLoadInstance(std::exchange(spinner_, nullptr));
}

void TipLayer::ShowDescription(Description description) {
    // A repeated request at the same position only restarts the hide timer.
    if (desTip_ && desTip_->IsShow() && description_ && description_->pos == description.pos) {
        desTip_->Refresh();
        return;
    }
    description_ = std::move(description);
    if (desTip_) {
        // While the tip is loading, only `description_` changes, so the latest request is the one
        // shown.
        desTip_->SetData(description_->text, description_->pos, description_->up);
    } else if (!std::exchange(loadingDesTip_, true)) {
        LoadIntoTipPanel("Assets/Prefabs/Windows/DesTip.prefab", {this, &TipLayer::OnDesTipLoaded});
    }
}

void TipLayer::OnDesTipLoaded(Node* obj) {
    // Cleared before the null check, so that a failed load can be tried again.
    loadingDesTip_ = false;
    if (!obj) {
        return;
    }
    desTip_ = obj->Require<DesTip>();
    desTip_->Hide();
    if (description_) {
        ShowDescription(*description_);
    }
}

void TipLayer::HideDescription() {
    // This also withdraws a request whose tip is still loading.
    description_.reset();
    if (desTip_) {
        desTip_->Hide();
    }
}

}  // namespace bellhop
