/*
 * Shows the progress through the current gift group and animates it when levels have been passed.
 * HasComplateProgress compares the current level with the progress last shown and starts the fill,
 * Update runs it, and OnFilled ends it. If no gift was reached, the bar is refreshed at once;
 * otherwise the marker plays, the gift window may open, and the refresh follows. The held shield
 * is also the sign that a gift is due.
 */
#include "liveops/passgift/PassLevelRewardProgress.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/passgift/PassLevelReward.h"
#include "liveops/passgift/PassLevelRewardCompontent.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Seconds from the end of the fill.
constexpr float kOpenWindowDelay = 0.5F;
constexpr float kNextGroupDelay = 1.3F;
/// The bar grows by a tenth a second, a second for each level passed, however long the group; the end of the fill
/// sets it to what the group shows.
constexpr float kFillPerSecond = 0.1F;

}  // namespace

void PassLevelRewardProgress::OnCreate() {
    imgProgress_ = node().Require<Image>("imgProgress");
    txtProgress_ = node().Require<Label>("txtProgress");
    giftBags_ = {node().Require<PassLevelReward>("max"), node().Require<PassLevelReward>("min")};
}

void PassLevelRewardProgress::OnEnable() {
    // Within the same hotel the old progress is kept, so that HasComplateProgress can still find
    // the levels passed since and animate them.
    if (!group_ || lastHotelId_ != LevelCompontents::Instance().CurChapter()) {
        ReadGroup();
    }
    RefreshProgress();
}

void PassLevelRewardProgress::OnDisable() {
    openTimer_.Reset();
    refreshTimer_.Reset();
    // The timer that would release the shield has just been dropped, so without this it would stay
    // held.
    shield_.Release();
}

int PassLevelRewardProgress::PassedNow() const {
    return group_->PassedBefore(LevelCompontents::Instance().TempLevel());
}

void PassLevelRewardProgress::ReadGroup() {
    lastHotelId_ = LevelCompontents::Instance().CurChapter();
    const PassLevelRewardCompontent& gifts = PassLevelRewardCompontent::Instance();
    group_ = gifts.CurProgressGifts();
    lastProgress_ = std::clamp(gifts.CurRewardGress(), 0, gifts.CurMaxLevelNum());
}

void PassLevelRewardProgress::RefreshProgress() {
    // A full bar is the sign to move on: after 10 of 10 the current level is 11, and the next
    // group starts at 0.
    if (group_ && lastProgress_ == group_->LevelCount()) {
        ReadGroup();
    }
    progressChangeTime_ = 0;
    node().opacity = group_ ? 1 : 0;
    node().interactable = group_ != nullptr;
    if (group_) {
        UpdateGiftBags();
        ShowCount();
        ShowFill();
    }
}

void PassLevelRewardProgress::UpdateGiftBags() {
    const int count = group_->GiftCount();
    while (std::ssize(giftBags_) < count) {
        giftBags_.push_back(giftBags_.back()->node().Clone(node()).Require<PassLevelReward>());
    }
    const Node& bar = imgProgress_->node();
    for (int i = 0; i < std::ssize(giftBags_); ++i) {
        // Markers run from the end of the bar backwards. With 3 gifts the first stands at 15
        // levels, the bar's full length, the second at 10 and the third at 5. Markers beyond the
        // count are hidden and kept for a larger group.
        const int levels = (count - i) * PassGiftGroup::kLevelsPerGift;
        const float along = static_cast<float>(levels) / static_cast<float>(group_->LevelCount());
        giftBags_[i]->node().SetActive(i < count);
        giftBags_[i]->UpdateData(bar.LocalPosition().x + along * bar.Size().x, lastProgress_ >= levels,
                                 group_->levelsBefore + levels, count);
    }
}

void PassLevelRewardProgress::ShowCount() {
    txtProgress_->SetText(fmt::format("{}/{}", lastProgress_, group_->LevelCount()));
}

void PassLevelRewardProgress::ShowFill() {
    imgProgress_->fill.amount = static_cast<float>(lastProgress_) / static_cast<float>(group_->LevelCount());
}

bool PassLevelRewardProgress::HasComplateProgress() {
    // A step back or beyond the group cannot be shown as growth, so the bar is set anew. Being
    // exactly at the end still counts as inside: 10 of 10 must fill first, although level 11
    // already belongs to the next group.
    if (!group_ || PassedNow() < lastProgress_ || PassedNow() > group_->LevelCount()) {
        ReadGroup();
        RefreshProgress();
        return false;
    }
    if (PassedNow() == lastProgress_) {
        return false;
    }
    progressChangeTime_ = static_cast<float>(PassedNow() - lastProgress_);
    lastProgress_ = PassedNow();
    ShowCount();
    if (lastProgress_ % PassGiftGroup::kLevelsPerGift != 0 || !PassLevelRewardCompontent::Instance().CurRewardConf()) {
        return false;
    }
    shield_.Hold();
    SoundMgr::Instance().PlaySound(Sound::GiftReached);
    return true;
}

void PassLevelRewardProgress::Update() {
    if (progressChangeTime_ <= 0) {
        return;
    }
    // Taking no more than what is left makes the last subtraction give exactly 0, which the
    // comparison below relies on.
    const float seconds = std::min(Time::Delta(), progressChangeTime_);
    progressChangeTime_ -= seconds;
    imgProgress_->fill.amount = std::min(imgProgress_->fill.amount + kFillPerSecond * seconds, 1.0F);
    if (progressChangeTime_ == 0) {
        OnFilled();
    }
}

void PassLevelRewardProgress::OnFilled() {
    if (!shield_.Held()) {
        RefreshProgress();
        return;
    }
    // This reverses the order of UpdateGiftBags: 10 of 15 levels gives index 1, the marker that
    // stands at 10.
    PassLevelReward* marker = giftBags_[(group_->LevelCount() - lastProgress_) / PassGiftGroup::kLevelsPerGift];
    marker->PlayGet();
    TimerMgr& timers = TimerMgr::Instance();
    openTimer_ = timers.AddTimer(kOpenWindowDelay, {this, [this, marker] { OnGetAniEnd(*marker); }});
    // This has to come later than the other timer, so that the marker gets its received mark
    // before the bar is laid out for the next group.
    refreshTimer_ = timers.AddTimer(kNextGroupDelay, {this, &PassLevelRewardProgress::RefreshProgress});
}

void PassLevelRewardProgress::OnGetAniEnd(PassLevelReward& marker) {
    shield_.Release();
    marker.ShowReceied();
    // During a guide the window stays closed, but the marker is still set to received and the
    // shield released.
    if (!GuideCompontent::Instance().Guideing()) {
        // The front marker is the group's last gift, at the end of the bar.
        const bool ordinary = &marker != giftBags_.front();
        WindowMgr::Instance().OpenWin(WinName::PassLevelReward, {ordinary});
    }
}

}  // namespace bellhop
