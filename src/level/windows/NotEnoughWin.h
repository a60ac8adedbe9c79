#pragma once

#include <optional>

#include "ui/window/WindowBase.h"

namespace bellhop {

class Image;
class Label;

/// Offers to make up missing gold with diamonds. Accepting takes all the player's gold and pays for the purchase.
/// Arguments: the price in gold, and the purchase's own price in diamonds.
class NotEnoughWin : public WindowBase {
public:
    /// Hears, once the window has hidden, whether the purchase is paid, and its price in gold. It is not called when
    /// the player was sent to the store.
    using ExchangedBack = Callback<bool, int>;
    /// Hears the price in gold in the step that takes it, so that what is bought can be saved along with the price.
    using PaidBack = Callback<int>;

    NotEnoughWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

    static void Open(int gold, int diamonds, ExchangedBack back, PaidBack paid = {});

    /// The diamonds that make up for that much gold; nothing when no rate covers the amount.
    static std::optional<int> DiamondsFor(int missingGold);

    void SetExChangedBack(ExchangedBack action) { exChangedBack_ = std::move(action); }
    void SetPaidBack(PaidBack action) { paidBack_ = std::move(action); }

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;

private:
    void OnClickGo();

    Label* txtNeed_ = nullptr;
    Label* txtGold_ = nullptr;
    Label* txtDiamond_ = nullptr;
    Button* btnGo_ = nullptr;
    std::vector<Image*> imgGolds_;
    ExchangedBack exChangedBack_;
    PaidBack paidBack_;
    int needGold_ = 0;
    int costDimond_ = 0;
    bool exchanged_ = false;
};

}  // namespace bellhop
