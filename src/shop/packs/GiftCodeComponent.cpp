/*
 * Redeems a gift code by looking up its pack, granting it once per save and showing the items.
 */
#include "shop/packs/GiftCodeComponent.h"

#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/packs/GiftCodeConf.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/DisplayItemWin.h"

namespace bellhop {

GiftCodeResult GiftCodeComponent::UseGiftCode(const std::string& code) {
    const GiftCodeConf* row = GiftCodeConfMgr::Instance().Find(code);
    const GiftPackConf* pack = row ? GiftPackConfMgr::Instance().GetModel(row->giftId) : nullptr;
    // A code that is not in the table and one whose pack is missing get the same answer.
    if (!pack) {
        return GiftCodeResult::Unknown;
    }
    // The code is part of the saved key, so any text stored there marks that code as used.
    if (!DataUtils::GetStringData(PlayerPrefsKey::GIFTCODE, code).empty()) {
        return GiftCodeResult::AlreadyUsed;
    }
    constexpr std::string_view kReason = "兑换码";
    pack->Grant();
    DataCollectMgr::Instance().CollectResourceGet(pack->itemid, pack->num, kReason, kReason);
    DataUtils::SaveData(PlayerPrefsKey::GIFTCODE, code, "1");
    DisplayItemWin::Open(pack->itemid, pack->num);
    return GiftCodeResult::Redeemed;
}

}  // namespace bellhop
