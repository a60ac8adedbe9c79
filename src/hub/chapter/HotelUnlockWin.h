#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

struct GiftPackConf;

/// Announces that the next hotel has opened, pays the current one's pack for it, and leads to the chapter map.
class HotelUnlockWin : public WindowBase {
public:
    HotelUnlockWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void ShowRewards(const GiftPackConf& pack);
    void OnClickGo();

    /// Null for a hotel without a pack.
    const GiftPackConf* curRewardConf_ = nullptr;
};

}  // namespace bellhop
