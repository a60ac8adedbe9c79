/*
 * Turns a shortage of gold into a price in diamonds and settles the purchase when the player
 * accepts. Open passes both prices as window data, OnShow derives costDimond_ from them, and
 * OnClickGo checks and spends that amount. paidBack_ runs during the payment and exChangedBack_
 * after the hide animation, with exchanged_ carrying the result between them.
 */
#include "level/windows/NotEnoughWin.h"

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/StringUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kExchangeReason = "钻石兑换金币";

/// The entries of one bracket of exchange rates.
enum BracketEntry { kLeastGold, kMostGold, kGoldPerDiamond, kBracketSize };
constexpr int kUnbounded = -1;

}  // namespace

// The callbacks are set once the window has opened; if no window of this type comes back, neither
// is kept or called.
void NotEnoughWin::Open(int gold, int diamonds, ExchangedBack back, PaidBack paid) {
    if (auto* window =
            dynamic_cast<NotEnoughWin*>(WindowMgr::Instance().OpenWin(WinName::NotEnough, {gold, diamonds}))) {
        window->SetExChangedBack(std::move(back));
        window->SetPaidBack(std::move(paid));
    }
}

// The first bracket that covers the amount sets the rate, so the order in the configured string
// matters where brackets overlap.
std::optional<int> NotEnoughWin::DiamondsFor(int missingGold) {
    const std::string& rates = GlobalConfMgr::Instance().GetDiamondChangeGold();
    for (const std::vector<int>& bracket : StringUtils::ConvertStrToDBKey_IntArray(rates, '|')) {
        // The size test has to come first because the indices rely on it, and a rate above 0
        // protects the division below.
        if (bracket.size() < kBracketSize || bracket[kGoldPerDiamond] <= 0 || missingGold < bracket[kLeastGold]) {
            continue;
        }
        if (bracket[kMostGold] == kUnbounded || missingGold <= bracket[kMostGold]) {
            const int rate = bracket[kGoldPerDiamond];
            // Rounds up, so that the diamonds cover the whole amount: 250 gold at 100 per diamond
            // costs 3, and 300 costs 3 as well.
            return missingGold / rate + (missingGold % rate > 0 ? 1 : 0);
        }
    }
    return std::nullopt;
}

void NotEnoughWin::CacheComponent() {
    WindowBase::CacheComponent();
    txtNeed_ = Widget<Label>("content/txtNeed");
    txtGold_ = Widget<Label>("content/txtGold");
    txtDiamond_ = Widget<Label>("content/txtDiamond");
    imgGolds_ = {Widget<Image>("content/imgGold1"), Widget<Image>("content/imgGold2")};
    btnGo_ = BindButton("content/btnGo", {this, &NotEnoughWin::OnClickGo});
    BindClose();
}

void NotEnoughWin::OnShow() {
    WindowBase::OnShow();
    exchanged_ = false;
    needGold_ = winDatas.Get<int>(0);

    const ItemComponent& inventory = ItemComponent::Instance();
    for (Image* icon : imgGolds_) {
        UIExp::setSprite(icon, inventory.GoldIcon());
    }
    const int missing = needGold_ - inventory.Gold();
    UIExp::setText(txtNeed_, missing);
    UIExp::setText(txtGold_, inventory.Gold());

    const std::optional<int> diamonds = DiamondsFor(missing);
    // Without a rate this sum lacks the gold part, but it can't be spent: the label shows a dash
    // and the button is locked.
    costDimond_ = diamonds.value_or(0) + winDatas.GetOr(1, 0);
    txtDiamond_->SetText(diamonds ? std::to_string(costDimond_) : "—");
    btnGo_->interactable = diamonds.has_value();
    UIUtils::SetGray(btnGo_->node(), !diamonds);
}

void NotEnoughWin::OnClickGo() {
    ItemComponent& inventory = ItemComponent::Instance();
    if (inventory.GotEnoug(costDimond_)) {
        // All the gold held goes towards the price. For a price of 900 with 600 held, the 600 are
        // taken and the diamonds stand for the other 300.
        const int gold = inventory.Gold();
        inventory.SubItem(ItemId::Gold, gold);
        inventory.SubItem(ItemId::Diamond, costDimond_);
        DataCollectMgr::Instance().CollectResourceCost({ItemId::Gold, ItemId::Diamond}, {gold, costDimond_},
                                                       kExchangeReason, kExchangeReason);
        exchanged_ = true;
        paidBack_.CallOnce(needGold_);
    } else {
        // Dropped before Hide, or OnHideAniComplate would report the purchase as unpaid.
        exChangedBack_ = nullptr;
        GlobCompontents::Instance().OpenStoreWin(StorePath::ShortOfDiamonds);
    }
    Hide();
}

void NotEnoughWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    exChangedBack_.CallOnce(exchanged_, needGold_);
}

}  // namespace bellhop
