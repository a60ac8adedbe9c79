// How the shop's features show in the hub.
#include <vector>

#include "app/wiring/Wiring.h"
#include "hub/feature/FeatureButton.h"
#include "hub/main/MainWinSources.h"
#include "hub/scene/AutoOpenQueue.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "shop/ads/FreeAdButton.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/giftbag/OfferButton.h"
#include "shop/savingpot/SavingPotButton.h"
#include "shop/savingpot/SavingPotComponent.h"
#include "shop/store/GoldTrack.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

// Updates the group id before reading the group, so the offers belong to the group that holds now.
// A group without gifts gives an empty list.
std::vector<GroupOffer> CurrentGiftGroup() {
    GiftBagCompontent& giftBags = GiftBagCompontent::Instance();
    giftBags.UpdateGiftGroupId();
    std::vector<GroupOffer> offers;
    for (const UserPayConf* offer : giftBags.GetCurGroupGift()) {
        // The closure keeps the pointer, not a copy of the row, so the row must outlive the offer.
        // The time left is asked for at each call and is therefore never a stale number.
        offers.push_back({offer->iconasset, offer->iconani, [offer] {
                              return static_cast<float>(GiftBagCompontent::Instance().GetGiftBagOverTime(*offer));
                          }});
    }
    return offers;
}

}  // namespace

void WireShop() {
    // True while the battle pass is open but not bought. It is worked out at each call, so buying
    // the pass ends it without any notice to GoldTrack.
    GoldTrack::Instance().saleRule = [] {
        const BattlePassCompontent& pass = BattlePassCompontent::Instance();
        return pass.OpenStatus() && !pass.HasBuy();
    };
    FeatureButtons& buttons = FeatureButtons::Instance();
    buttons.Add<FreeAdButton>(FunctionOpenType::FREEAD);
    buttons.Add<SavingPotButton>(FunctionOpenType::SAVINGPOT);
    buttons.Add<OfferButton>(FunctionOpenType::GiftBag);

    AutoOpenEntries& entries = AutoOpenEntries::Instance();
    // The conditions are wrapped in lambdas so that they are tested when an entry is asked, not
    // while wiring.
    entries.Add(WinName::SavingPotGetDiamond, [] { return SavingPotComponent::Instance().ShowSavingPot(); });
    entries.Add(WinName::BattlePassGold, [] { return GiftBagCompontent::Instance().AutoOpenGold(); });
    entries.Add(WinName::GiftBag, [] { return GiftBagCompontent::Instance().AutoOpenWin(); });

    RedPointCompontents::Instance().SetRule(RedPointEvt::SavingPot,
                                            [] { return SavingPotComponent::Instance().CanBuy(); });
    // Hands over the function rather than its result, so each call builds a new list.
    MainWinSources::Instance().giftGroup = CurrentGiftGroup;
}

}  // namespace bellhop
