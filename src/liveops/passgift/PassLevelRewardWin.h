#pragma once

#include <vector>

#include "ui/window/WindowBase.h"

namespace bellhop {

class GetGiftItemScript;
class SpineAniHandle;
struct GiftPackConf;

/// Unwraps the progress gift that the last victory granted. Argument: false for the last gift of its group.
class PassLevelRewardWin : public WindowBase {
public:
    PassLevelRewardWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;

private:
    void OnGiftLoaded();
    void DealCards(const GiftPackConf& pack);
    void OnClickOk();
    void RevealLater(Node* button, float seconds);

    SpineAniHandle* objGift_ = nullptr;
    Node* btnOk_ = nullptr;
    Node* btnClose_ = nullptr;
    Node* cardTemplate_ = nullptr;
    std::vector<GetGiftItemScript*> items_;
};

}  // namespace bellhop
