/*
 * Animates the bar in stages: the fill, the opening of the chests it reached, then a window with
 * what they held. Init sets the markers and the total that the fill is divided by; UpdateGress
 * starts the stages and FinishNow cuts them short. stage_ holds the one tween under way, and
 * curComplateGress_ carries the markers from Fill to ShowRewards.
 */
#include "liveops/league/windows/ProgressGifts.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/league/windows/ProgressGift.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/items/ItemList.h"

namespace bellhop {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kOpenSeconds = 1.5F;

}  // namespace

void ProgressGifts::OnCreate() {
    imgGress_ = node().Require<Image>("imgGress");
    objGifts_ = {node().Require<ProgressGift>("imgGress/objGift")};
}

void ProgressGifts::Init(const std::vector<int>& progress, const std::vector<std::string>& gifts, int cur) {
    // A fill still running would go on writing its old values over the new bar.
    stage_.Kill();
    curComplateGress_.clear();
    target_ = static_cast<float>(cur);
    // The last goal is the bar's full length, so the list must not be empty.
    totalGress_ = progress.back();
    while (objGifts_.size() < progress.size()) {
        objGifts_.push_back(objGifts_.front()->node().Clone(imgGress_->node()).Require<ProgressGift>());
    }
    for (std::size_t i = 0; i < progress.size(); ++i) {
        objGifts_[i]->Init(progress[i], gifts[i], cur);
        // On a bar 600 wide with goals 10, 30 and 60, the markers stand at 100, 300 and 600.
        objGifts_[i]->node().placement.anchoredPosition.x =
            imgGress_->node().Size().x * static_cast<float>(progress[i]) / static_cast<float>(totalGress_);
    }
    // The markers set above took the same value, so none of them reports its goal as newly
    // reached.
    Fill(static_cast<float>(cur));
}

void ProgressGifts::UpdateGress(int cur) {
    node().Require<Label>("txtProgress")->SetText(fmt::format("{}/{}", cur, totalGress_));
    stage_.Kill();
    target_ = static_cast<float>(cur);
    // Starting from shown_ lets a call in mid-fill go on from where the bar stands; markers
    // collected before it stay listed.
    stage_ = Tweens::Value(shown_, target_, kFillSeconds, {this, &ProgressGifts::Fill})
                 .SetEase(Ease::Linear)
                 .OnComplete({this, [this] {
                                  // Rounding must not leave the bar just short of a goal.
                                  Fill(target_);
                                  OpenReached();
                              }});
}

// The chests have been paid for already; whoever leaves before the bar is full must still see what they held.
void ProgressGifts::FinishNow(Action then) {
    stage_.Kill();
    if (shown_ < target_) {
        Fill(target_);
    }
    ShowRewards(std::move(then));
}

void ProgressGifts::Fill(float value) {
    shown_ = value;
    imgGress_->fill.amount = std::clamp(value / static_cast<float>(totalGress_), 0.0F, 1.0F);
    for (ProgressGift* marker : objGifts_) {
        // A marker answers true once per Init, so it is listed once however many steps the fill
        // takes.
        if (marker->UpdateStatus(value)) {
            curComplateGress_.push_back(marker);
        }
    }
}

void ProgressGifts::OpenReached() {
    for (ProgressGift* marker : curComplateGress_) {
        marker->OpenGift();
    }
    stage_ = Tweens::Wait(*this, kOpenSeconds).OnComplete({this, [this] { ShowRewards(); }});
}

void ProgressGifts::ShowRewards(Action then) {
    ItemList shown;
    // The list is emptied before the window opens, so a later call cannot show the same rewards
    // twice.
    for (ProgressGift* marker : std::exchange(curComplateGress_, {})) {
        marker->PlayIdle();
        if (const GiftPackConf* pack = marker->Pack()) {
            shown.Add(pack->itemid, pack->num);
        }
    }
    if (!shown.itemIds.empty()) {
        DisplayItemWin::Open(std::move(shown.itemIds), std::move(shown.counts), std::move(then));
    } else {
        then();
    }
}

}  // namespace bellhop
