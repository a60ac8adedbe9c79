/*
 * Lists the items of the gift's pack and, on the button, has ComeBackCompontent grant them before
 * the window hides.
 */
#include "liveops/comeback/ComeBackRewardWin.h"

#include "liveops/comeback/ComeBackCompontent.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/BaseItem.h"

namespace bellhop {

void ComeBackRewardWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindButton("content/btnGet", {this, &ComeBackRewardWin::OnClickGet});
}

void ComeBackRewardWin::OnShow() {
    WindowBase::OnShow();
    if (const GiftPackConf* pack = ComeBackCompontent::Instance().Pack(ComeBackReward::Gift)) {
        BaseItem::FillRow(*Child("content/Items"), pack->itemid, pack->num);
    }
}

void ComeBackRewardWin::OnClickGet() {
    // The gift leaves the status at the first click, so another one while the window is hiding
    // grants nothing more.
    ComeBackCompontent::Instance().OnReceved(ComeBackReward::Gift);
    Hide();
}

}  // namespace bellhop
