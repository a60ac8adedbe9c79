/*
 * Draws one step of the gift ladder and, on the current step, the bar of today's claimed tasks.
 * SetData must come first, since the chest test, the icon and the tip all rely on the gift it
 * looks up. GrowBar then animates the bar after a claim and reports back through its callback,
 * where BarIsFull tells whether the day is complete.
 */
#include "liveops/task/TodayTaskWeekNode.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/task/TaskComponent.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/widgets/ZButton.h"

namespace bellhop {

namespace Text {
constexpr int LadderToday = 10730;
constexpr int LadderTomorrow = 10733;
}  // namespace Text

namespace {

float ClaimedShare() {
    return static_cast<float>(TaskComponent::Instance().GetCompleteProgress()) / TaskComponent::kDailySlots;
}

}  // namespace

void TodayTaskWeekNode::OnCreate() {
    bar_ = node().Require<Image>("progress/bar/fill");
    node().Require<ZButton>("btnReward")->AddListener({this, &TodayTaskWeekNode::OnClickReward});
}

void TodayTaskWeekNode::OnDisable() {
    // The growth writes to the bar on each step, so it is stopped when the node is switched off.
    growth_.Kill();
}

void TodayTaskWeekNode::SetData(int date, const std::string& chestIcon) {
    gift_ = TaskComponent::LadderGift(date);
    ShowGift(chestIcon);

    // Once all of today's tasks are claimed the ladder has moved on, and its current step is tomorrow's.
    const TaskComponent& tasks = TaskComponent::Instance();
    const bool current = date == tasks.Weekday();
    node().At("progress").SetActive(current);
    node().At("imgCurrent").SetActive(current);
    node().At("collected").SetActive(date < tasks.Weekday());
    bar_->fill.amount = tasks.AllClaimed() ? 0 : ClaimedShare();
    node()
        .Require<Label>("progress/bar/Text")
        ->SetText(StringConfMgr::GetLanguage(tasks.AllClaimed() ? Text::LadderTomorrow : Text::LadderToday));
}

bool TodayTaskWeekNode::ShowsChest() const {
    // A pack with no items also counts as a chest, which keeps ShowGift from reading the front of
    // an empty list.
    return gift_ && gift_->itemid.size() != 1;
}

void TodayTaskWeekNode::ShowGift(const std::string& chestIcon) {
    if (!gift_) {
        return;
    }
    const bool chest = ShowsChest();
    UIExp::setSprite(node().Require<Image>("btnReward/imgIcon"),
                     chest ? chestIcon : ItemDisplay::Icon(gift_->itemid.front()));
    node().Require<Label>("btnReward/txtNum")->SetText(chest ? "" : fmt::format("x{}", gift_->num.front()));
}

void TodayTaskWeekNode::GrowBar(Action done) {
    // It takes a second to fill the whole bar.
    const float from = bar_->fill.amount;
    // This is the plain share, without the reset to 0 that SetData makes once all is claimed. The
    // day's last claim therefore still fills the bar: from 2/3 to 1 in a third of a second.
    const float to = ClaimedShare();
    // A second claim during the growth replaces it and goes on from the amount reached so far.
    growth_.Kill();
    growth_ = Tweens::Value(from, to, to - from, {this, [this](float amount) { bar_->fill.amount = amount; }})
                  .SetEase(Ease::Linear)
                  .OnComplete(std::move(done));
}

bool TodayTaskWeekNode::BarIsFull() const {
    constexpr float kRounding = 0.001F;
    // The amount is a float from a division and a tween, so anything above 0.999 passes as full.
    return bar_->fill.amount > 1 - kRounding;
}

void TodayTaskWeekNode::OnClickReward() {
    // A single item already shows its icon and amount, so only a chest explains its contents.
    if (ShowsChest()) {
        UIUtils::ShowItemTip(*gift_, node().Position(), "奖  励");
    }
}

}  // namespace bellhop
