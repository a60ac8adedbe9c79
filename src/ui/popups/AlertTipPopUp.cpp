/*
 * Plays one toast at a time: ShowAlert sets the text and starts the clip, and the clip's OnAniOver
 * event ends it.
 */
#include "ui/popups/AlertTipPopUp.h"

#include "engine/clip/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/presentation/ClipEventAttach.h"

namespace bellhop {

void AlertTipPopUp::OnCreate() {
    txtAlertDes_ = node().Require<Label>("txtAlertDes");
    ani_ = node().Require<ClipPlayer>();
    node().Require<ClipEventAttach>()->SetEventBack("OnAniOver", {this, &AlertTipPopUp::OnAniOver});
}

void AlertTipPopUp::ShowAlert(const std::string& des, Action idle) {
    idle_ = std::move(idle);
    txtAlertDes_->SetText(des);
    node().BringToFront();
    node().SetActive(true);
    ani_->Play("AlertAni");
}

void AlertTipPopUp::OnAniOver() {
    node().SetActive(false);
    node().SetLocalPosition({});
    // Called last, since the owner may use the toast again from here on; by then it is hidden and
    // back at its place.
    idle_.CallOnce();
}

}  // namespace bellhop
