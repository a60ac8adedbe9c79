/*
 * Shows a list of rewards in one or two rows and runs the callers' callbacks once the window has
 * hidden. Lists opened while it is already showing are joined to the current one. Item views are
 * pooled: PutItemsAway hides them all, and CreateItem takes them again in order, cloning only when
 * the pool runs out.
 */
#include "ui/items/DisplayItemWin.h"

#include <algorithm>

#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "level/inventory/ItemConf.h"
#include "ui/items/DisplayItemScript.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/ItemList.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::size_t kMostInOneRow = 4;

}  // namespace

void DisplayItemWin::Open(std::vector<int> ids, std::vector<int> nums, Action back) {
    WindowBase* opened = WindowMgr::Instance().OpenWin(WinName::DisplayItem, {std::move(ids), std::move(nums)});
    // The callback is dropped if no window of this type was opened.
    if (auto* window = dynamic_cast<DisplayItemWin*>(opened)) {
        window->SetBackAction(std::move(back));
    }
}

void DisplayItemWin::CacheComponent() {
    WindowBase::CacheComponent();
    objTop_ = Child("Vertical/objTop");
    objMiddle_ = Child("Vertical/objMiddle");
    objBottom_ = Child("Vertical/objBottom");
    objItem_ = Child("DisPlayItem");
    BindClose("btnClose");
}

void DisplayItemWin::Show(Args data) {
    ++listsOpened_;
    if (!IsShow()) {
        WindowBase::Show(std::move(data));
        return;
    }
    ItemList items;
    // The items already on show go in before the new ones.
    for (const Args* list : {&winDatas, &data}) {
        items.Add(list->Get<std::vector<int>>(0), list->Get<std::vector<int>>(1));
    }
    winDatas = {std::move(items.itemIds), std::move(items.counts)};
    // Before loading ends there are no rows to fill; OnShow later draws the joined list from
    // winDatas.
    if (IsLoaded()) {
        ShowItems();
    }
}

void DisplayItemWin::OnShow() {
    WindowBase::OnShow();
    ShowItems();
}

void DisplayItemWin::ShowItems() {
    PutItemsAway();
    const auto ids = winDatas.Get<std::vector<int>>(0);
    const auto nums = winDatas.Get<std::vector<int>>(1);
    const std::size_t count = std::min(ids.size(), nums.size());
    for (std::size_t i = 0; i < count; ++i) {
        CreateItem(ids[i], nums[i], RowOf(i, count));
    }
    SoundMgr::Instance().PlaySound(Sound::Reward);
}

Node& DisplayItemWin::RowOf(std::size_t index, std::size_t count) const {
    if (count <= kMostInOneRow) {
        return *objMiddle_;
    }
    // The bottom row takes the first half and the odd item: of five, indexes 0 to 2 go to the
    // bottom and 3 and 4 to the top.
    return index < (count + 1) / 2 ? *objBottom_ : *objTop_;
}

void DisplayItemWin::CreateItem(int id, int num, Node& row) {
    if (shownItems_ == items_.size()) {
        items_.push_back(&objItem_->Clone(row));
    }
    Node& view = *items_[shownItems_++];
    // A pooled view may still sit in the row of an earlier list.
    view.SetParent(row);
    row.SetActive(true);

    const ItemConf* item = ItemConfMgr::Instance().GetModel(id);
    // A costume shows no count. An unknown id is not taken for one and gets its count text.
    const bool isCostume = item && item->type == ItemType::Costume;
    view.Require<DisplayItemScript>()->SetData(id, isCostume ? std::string() : ItemDisplay::CountText(id, num));
}

void DisplayItemWin::PutItemsAway() {
    for (Node* row : {objTop_, objMiddle_, objBottom_}) {
        row->SetActive(false);
    }
    for (Node* view : items_) {
        view->SetActive(false);
    }
    // Views below this index are in use, so zero makes the whole pool free again.
    shownItems_ = 0;
}

void DisplayItemWin::OnHideAniComplate() {
    // Whoever hears of the hide may open the window again at once, with items and callbacks of its own.
    PutItemsAway();
    // Emptying the member first makes each callback run once, and one added during the loop joins
    // the next hide instead of changing the list being walked.
    const std::vector<Action> callbacks = std::exchange(backWin_, {});
    WindowBase::OnHideAniComplate();
    for (const Action& back : callbacks) {
        back();
    }
}

}  // namespace bellhop
