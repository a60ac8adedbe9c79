/*
 * Ties one icon node to one offer at a time, and can be given another later. SetData fills the
 * name, the picture and a one-second countdown loop; OnHide stops the loop, clears the animated
 * icon and hides the node.
 */
#include "shop/giftbag/GiftBagBtnData.h"

#include <utility>

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/time/TimerMgr.h"
#include "shop/giftbag/OfferWindows.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

GiftBagBtnData::GiftBagBtnData(Node& icon, Action onClick) : node_(icon) {
    node_.Require<Button>()->onClick.Add(std::move(onClick));
}

void GiftBagBtnData::SetData(const UserPayConf& offer) {
    // Set first, because ShowIcon and ShowTime read the offer from here.
    userPayConf_ = &offer;
    node_.SetActive(true);
    node_.Require<Label>("txtName")->SetText(offer.Title());
    ShowIcon();
    // Ends the loop of the offer shown before, so that two never run together.
    timerData_.Reset();
    timerData_ = TimerMgr::Instance().AddLoopTimer(1, {this, &GiftBagBtnData::ShowTime}, /*firstdo=*/true);
}

void GiftBagBtnData::ShowIcon() {
    Image* picture = node_.Require<Image>("icon");
    picture->SetEnabled(!userPayConf_->HasAnimatedIcon());
    if (!userPayConf_->HasAnimatedIcon()) {
        // An icon that last showed an animated offer would otherwise keep that animation along
        // with the plain picture.
        animatedIcon_.Clear();
        UIExp::setSprite(picture, userPayConf_->iconasset);
        return;
    }
    const auto play = [this](Node& icon) {
        if (auto* skeleton = icon.Get<SpineAniHandle>()) {
            skeleton->PlayAniByName(userPayConf_->iconani, true);
        }
    };
    animatedIcon_.Show(userPayConf_->iconasset, picture->node(), {this, play});
}

void GiftBagBtnData::ShowTime() {
    node_.Require<Label>("txtTime")->SetText(OfferWindows::TimeLeft(*userPayConf_));
    // It stops as the offer runs out. Past its end the clock answers -1, and the icon goes on showing zero.
    if (GiftBagCompontent::Instance().GetGiftBagOverTime(*userPayConf_) == 0) {
        timerData_.Reset();
    }
}

void GiftBagBtnData::OnHide() {
    timerData_.Reset();
    animatedIcon_.Clear();
    node_.SetActive(false);
}

}  // namespace bellhop
