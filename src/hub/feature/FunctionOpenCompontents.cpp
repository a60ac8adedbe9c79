/*
 * Decides on request whether a feature is open, comparing the player's highest level with the
 * feature's table row. Gift bags bypass the table and ask the shop about the one offer.
 */
#include "hub/feature/FunctionOpenCompontents.h"

#include <algorithm>

#include "hub/feature/FunctionOpenConf.h"
#include "level/progress/LevelCompontents.h"
#include "shop/giftbag/GiftBagCompontent.h"

namespace bellhop {

bool FunctionOpenCompontents::CheckFunctiongIsOpen(FunctionOpenType type, int offerId) const {
    if (type == FunctionOpenType::GiftBag) {
        // The double offer is on sale for as long as either half is.
        GiftBagCompontent& offers = GiftBagCompontent::Instance();
        return offers.CheckGiftBagOpenStatus(offerId) ||
               (offerId == OfferKey::FirstOfDouble && offers.CheckGiftBagOpenStatus(OfferKey::SecondOfDouble));
    }
    const FunctionOpenConf* row = GetConf(type);
    // The comparison is strict: a limit of 5 is still closed at a CurMaxLevel of 5 and opens at 6.
    // A feature without a row stays closed.
    return row && LevelCompontents::Instance().CurMaxLevel() > row->limit;
}

const FunctionOpenConf* FunctionOpenCompontents::GetConf(FunctionOpenType type) const {
    const std::vector<FunctionOpenConf>& rows = FunctionOpenConfMgr::Instance().GetAllModel();
    const auto found = std::ranges::find(rows, type, &FunctionOpenConf::functionType);
    // Points into the manager's own rows, so it must not outlive them.
    return found != rows.end() ? &*found : nullptr;
}

}  // namespace bellhop
