/*
 * Shows the running offer that ends soonest, with its icon and a countdown. Rebuild fetches the
 * offers and hides the node when there are none; SecondsUpdate keeps the choice and the label
 * current.
 */
#include "hub/main/GiftGroupButton.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/time/TimeUtils.h"

namespace bellhop {

void GiftGroupButton::Rebuild() {
    const auto& source = MainWinSources::Instance().giftGroup;
    offers_ = source ? source() : std::vector<GroupOffer>();
    node().SetActive(!offers_.empty());
    if (!offers_.empty()) {
        ChooseOffer();
    }
}

void GiftGroupButton::ChooseOffer() {
    float least = std::numeric_limits<float>::infinity();
    for (const GroupOffer& offer : offers_) {
        // Offers that have run out are passed over. If none is running, chosen_ keeps its former
        // value.
        if (const float seconds = offer.secondsLeft(); seconds > 0 && seconds < least) {
            least = seconds;
            chosen_ = offer;
        }
    }
    if (!chosen_) {
        return;
    }
    const auto play = [this](Node& icon) {
        if (auto* skeleton = icon.Get<SpineAniHandle>()) {
            skeleton->PlayAniByName(chosen_->iconani, true);
        }
    };
    icon_.Show(chosen_->iconasset, node(), {this, play});
}

void GiftGroupButton::SecondsUpdate() {
    if (offers_.empty()) {
        return;
    }
    // Tries the offers at hand first and asks the source again only if none of them is still
    // running.
    if (SecondsLeft() <= 0) {
        ChooseOffer();
    }
    if (SecondsLeft() <= 0) {
        Rebuild();
    }
    // The time can still be at or below 0 after Rebuild, hence the lower bound.
    node().Require<Label>("txtTime")->SetText(TimeUtils::ConvertTime(std::max(SecondsLeft(), 0.0F)));
}

}  // namespace bellhop
