#pragma once

#include <array>

#include "ui/window/WindowBase.h"

namespace bellhop {

struct StoreConf;
struct UserPayConf;

/// Sells the two brother offers side by side, with the bonus for buying both.
class DoubleGiftWin : public WindowBase {
public:
    DoubleGiftWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;
    void SecondsUpdate() override;

private:
    struct Gift {
        const UserPayConf* offer = nullptr;
        const StoreConf* product = nullptr;
        Button* button = nullptr;
    };

    Gift BindGift(int offerKey, std::string_view button, std::string_view count, std::string_view price);
    int BoughtCount() const;
    void UpdateBuyStatus();
    void OnPayEnd(const Args& args);
    void SetGroupChange(bool change);

    std::array<Gift, 2> gifts_;
    /// The window has taken the place of another offer, and leaves as quietly.
    bool isGroupChange_ = false;
};

}  // namespace bellhop
