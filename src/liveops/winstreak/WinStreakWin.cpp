/*
 * Runs the streak window from two flags set in OnShow: failOpen_ for a window opened after a lost
 * level, offering_ for a broken streak that can still be kept. RefreshWin redraws everything from
 * these flags and WinStreakComponent, so a handler changes the state first and redraws afterwards.
 * Paying, exchanging gold and watching an ad all lead to OnContinue, which accepts the offer;
 * closing the window declines it. OnHide clears both flags.
 */
#include "liveops/winstreak/WinStreakWin.h"

#include <utility>

#include "engine/controls/Button.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "hub/feature/FunctionOpenType.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/windows/NotEnoughWin.h"
#include "liveops/winstreak/StreakGiftScript.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "liveops/winstreak/WinStreakConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ads/AdMgr.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace Text {
constexpr int StreakPlay = 10009;
constexpr int StreakGoOn = 10665;
constexpr int StreakDes = 10669;
constexpr int StreakBrokenDes = 10772;
constexpr int StreakBrokenTitle = 10773;
constexpr int StreakTitle = 10774;
}  // namespace Text

void WinStreakWin::CacheComponent() {
    WindowBase::CacheComponent();
    imgProgress_ = Widget<Image>("content/imgProgress");
    objCtn_ = Child("content/imgProgress/objCtn");
    // ShowMilestones pairs these by index with the targets, so their order in the scene must
    // match. There must be at least kMilestones of them, or at() throws.
    gifts_ = Child("content/imgProgress/objGift")->GetAllBelow<StreakGiftScript>();
    btnPlay_ = BindButton("content/btnPlay", {this, &WinStreakWin::OnClickPlay});
    BindButton("content/btnGotContinue", {this, &WinStreakWin::OnClickPayToKeep});
    BindButton("content/btnAdContinue",
               {this, [this] {
                    AdMgr::Instance().ShowRewardAd({this, &WinStreakWin::OnAdBack}, "保持连胜进度");
                }});
    BindClose();
}

void WinStreakWin::AddListener() {
    AddListen(EvtName::ActivityOpen, {this, &WinStreakWin::OnActivityOpen});
}

void WinStreakWin::OnShow() {
    WindowBase::OnShow();
    failOpen_ = winDatas.GetOr(0, false);
    offering_ = failOpen_;
    RefreshWin();
    AddSecondsUpdateTimer();
}

void WinStreakWin::OnHide() {
    WindowBase::OnHide();
    refill_.Kill();
    // An ad or exchange that answers after this finds no offer and changes nothing.
    offering_ = false;
    // Closing and playing both pass through here, so neither handler has to leave the lost level
    // itself.
    if (std::exchange(failOpen_, false)) {
        LevelMgr::Instance().EnterMain();
    }
}

void WinStreakWin::SecondsUpdate() {
    const auto seconds = static_cast<float>(WinStreakComponent::Instance().GetOverTime());
    Widget<Label>("content/txtTime")->SetText(TimeUtils::ConvertTimeToHHMMSS(seconds));
    // The player may have been to the store since.
    const auto cost = WinStreakComponent::CostToKeep();
    UIUtils::SetRedOrWirte(Widget<Label>("content/btnGotContinue/txtCost"),
                           ItemComponent::Instance().GoldOrGotEngouh(cost.item, cost.amount));
}

void WinStreakWin::OnActivityOpen(const Args& args) {
    if (args.Get<FunctionOpenType>(0) == FunctionOpenType::WinStreak) {
        // Yesterday's streak can no longer be kept.
        offering_ = false;
        RefreshWin();
    }
}

void WinStreakWin::RefreshWin() {
    // A refill still running would overwrite the count drawn below.
    refill_.Kill();
    ShowTexts();
    ShowButtons();
    ShowMilestones();
}

void WinStreakWin::ShowTexts() {
    const auto setText = [this](std::string_view path, int text) {
        Widget<Label>(path)->SetText(StringConfMgr::GetLanguage(text));
    };
    setText("content/txtTitle", offering_ ? Text::StreakBrokenTitle : Text::StreakTitle);
    setText("content/txtFailDes", offering_ ? Text::StreakBrokenDes : Text::StreakDes);
    // Goes by failOpen_, not offering_: once the streak has been kept, the title is back to normal
    // but the button still leads out of the lost level.
    setText("content/btnPlay/Text", failOpen_ ? Text::StreakGoOn : Text::StreakPlay);
    Child("content/burning")->SetActive(!offering_);
    Child("content/doused")->SetActive(offering_);
}

void WinStreakWin::ShowButtons() {
    const auto cost = WinStreakComponent::CostToKeep();
    UIExp::setText(Widget<Label>("content/btnGotContinue/txtCost"), cost.amount);
    UIExp::setSprite(Widget<Image>("content/btnGotContinue/imgCost"), ItemDisplay::Icon(cost.item));
    Child("content/btnGotContinue")->SetActive(offering_);
    Child("content/btnAdContinue")->SetActive(offering_);

    btnPlay_->node().SetActive(!offering_ && !LevelCompontents::Instance().HotelHasComplate());
    // After a lost level this button is the way on, so it must work even when nothing is left to
    // win today. From the hub it turns grey then.
    btnPlay_->interactable = failOpen_ || !WinStreakComponent::Instance().ComplatedAll();
    UIUtils::SetGray(btnPlay_->node(), !btnPlay_->interactable);
}

void WinStreakWin::ShowMilestones() {
    objCtn_->SetActive(offering_);
    const WinStreakComponent& streak = WinStreakComponent::Instance();
    const WinStreakConf* conf = streak.CurConf();
    // PlaceAt and ShowCount read the row unchecked, so nothing below may run without one.
    if (!conf) {
        return;
    }
    for (int i = 0; i < WinStreakConf::kMilestones; ++i) {
        PlaceAt(gifts_.at(i)->node(), conf->target[i]);
        gifts_[i]->SetData(i, *conf);
    }
    PlaceAt(*objCtn_, streak.LastStreakCount());
    ShowCount(static_cast<float>(streak.WinStreakCount()));
}

void WinStreakWin::PlaceAt(Node& node, int count) const {
    const int full = WinStreakComponent::Instance().CurConf()->FullStreak();
    // The count's share of the bar's width: with a full streak of 10 and a bar 500 wide, 4 wins
    // lie at x = 200. SetProperty keeps the last target above 0, so the division is defined.
    node.placement.anchoredPosition.x =
        imgProgress_->node().Size().x * static_cast<float>(count) / static_cast<float>(full);
}

// Takes a fraction because the refill passes values between whole wins: at 2.7 of 10 the bar is
// 27% full while the label still reads 2.
void WinStreakWin::ShowCount(float count) {
    imgProgress_->fill.amount = count / static_cast<float>(WinStreakComponent::Instance().CurConf()->FullStreak());
    UIExp::setText(Widget<Label>("content/burning/txtCount"), static_cast<int>(count));
}

void WinStreakWin::OnClickClose() {
    // Must come before Hide, since OnHide clears offering_ and the refusal would then go
    // unrecorded.
    if (offering_) {
        WinStreakComponent::Instance().OnCancelContinue();
    }
    Hide();
}

void WinStreakWin::OnClickPlay() {
    // Read before Hide, as OnHide resets failOpen_. Read afterwards, a lost level would pass for
    // the hub and open LevelData as well.
    const bool inHub = !failOpen_;
    Hide();
    if (inHub) {
        WindowMgr::Instance().OpenWin(WinName::LevelData);
    }
}

void WinStreakWin::OnClickPayToKeep() {
    const auto cost = WinStreakComponent::CostToKeep();
    ItemComponent& inventory = ItemComponent::Instance();
    if (inventory.GoldOrGotEngouh(cost.item, cost.amount)) {
        inventory.SubItem(cost.item, cost.amount);
        // Comes after SubItem because the report reads the amount still held.
        DataCollectMgr::Instance().CollectResourceCost(cost.item, cost.amount, "复活", "复活");
        OnContinue();
    } else if (cost.item == ItemId::Gold) {
        // The streak is kept in the step that takes the price; the window shows it once the exchange has hidden.
        const Callback<int> paid{this, [this](int) {
                                     if (offering_) {
                                         WinStreakComponent::Instance().OnContinueCount();
                                     }
                                 }};
        NotEnoughWin::Open(cost.amount, 0, {this, &WinStreakWin::OnExChanged}, paid);
    } else {
        GlobCompontents::Instance().OpenStoreWin(StorePath::ShortOfDiamonds);
    }
}

void WinStreakWin::OnExChanged(bool exchanged, int /*gold*/) {
    if (exchanged) {
        OnContinue();
    }
}

void WinStreakWin::OnAdBack(bool result) {
    if (result) {
        OnContinue();
    }
}

void WinStreakWin::OnContinue() {
    // Clears the offer while testing it, so a repeated or late answer stops here.
    if (!std::exchange(offering_, false)) {
        return;
    }
    WinStreakComponent& streak = WinStreakComponent::Instance();
    streak.OnContinueCount();
    RefreshWin();

    // The bar grows back to the marker at one win a second.
    const auto count = static_cast<float>(streak.WinStreakCount());
    objCtn_->SetActive(true);
    ShowCount(0);
    // The second count is the duration, so 5 wins refill in 5 seconds.
    refill_ = Tweens::Value(0, count, count, {this, &WinStreakWin::ShowCount})
                  .SetEase(Ease::Linear)
                  .OnComplete({this, [this] { objCtn_->SetActive(false); }});
}

}  // namespace bellhop
