#pragma once

#include <vector>

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Shows the player what they have just received. Arguments: the item ids and their counts, two std::vector<int>.
/// Opened again while it is shown, it adds the new items to those on screen, so that nothing received at once goes
/// unseen.
class DisplayItemWin : public WindowBase {
public:
    DisplayItemWin() : WindowBase(WinType::Pop) {}

    /// The most items that it shows on one screen: two rows, each of as many views as fit across the canvas.
    static constexpr std::size_t kMostItems = 12;

    void Show(Args data) override;

    /// How many lists it has been given in this run, those that were added to a shown one included.
    static int ListsOpened() { return listsOpened_; }

    /// Opens the window; `back` runs once it has hidden.
    static void Open(std::vector<int> ids, std::vector<int> nums, Action back = {});

    /// Adds something to do once, after the next hide.
    void SetBackAction(Action back) { backWin_.push_back(std::move(back)); }

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;

private:
    void ShowItems();
    Node& RowOf(std::size_t index, std::size_t count) const;
    void CreateItem(int id, int num, Node& row);
    void PutItemsAway();

    Node* objTop_ = nullptr;
    Node* objMiddle_ = nullptr;
    Node* objBottom_ = nullptr;
    Node* objItem_ = nullptr;
    /// Every view made so far; the first `shownItems_` are in use.
    std::vector<Node*> items_;
    std::size_t shownItems_ = 0;
    std::vector<Action> backWin_;
    static inline int listsOpened_ = 0;
};

}  // namespace bellhop
