/*
 * Fills the caller's two type tables with the components and windows of the shop. A component is
 * entered under a string and a window under a WinName constant, so the two halves are looked up by
 * different keys. The function keeps no state of its own and only writes to the tables it is
 * given.
 */
#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "shop/ads/AdCell.h"
#include "shop/ads/AdLoadWin.h"
#include "shop/ads/AdWin.h"
#include "shop/ads/RecovErenergyWin.h"
#include "shop/giftbag/DoubleGiftWin.h"
#include "shop/giftbag/GiftBagCloseSureWin.h"
#include "shop/giftbag/GiftBagListWin.h"
#include "shop/giftbag/GiftBagWin.h"
#include "shop/savingpot/SavingPotGetDiamondWin.h"
#include "shop/savingpot/SavingPotPopWin.h"
#include "shop/savingpot/SavingPotWin.h"
#include "shop/store/CollectionGoodsCell.h"
#include "shop/store/FreeGiftScript.h"
#include "shop/store/ShopItemWin.h"
#include "shop/store/SingleGoodsCell.h"
#include "shop/store/StoreCell.h"
#include "shop/store/StoreObjItemScript.h"
#include "shop/store/StoreWin.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddShopTypes(ComponentTypes& components, WindowMgr& windows) {
    // Components
    components.Add<AdCell>("AdCell");
    // Prefabs name the component by this string, so renaming the C++ class must leave the text
    // alone unless the prefabs change with it.
    components.Add<CollectionGoodsCell>("CollectionGoodsCell");
    components.Add<FreeGiftScript>("FreeGiftScript");
    components.Add<SingleGoodsCell>("SingleGoodsCell");
    components.Add<StoreCell>("StoreCell");
    components.Add<StoreObjItemScript>("StoreObjItemScript");

    // Windows
    windows.Register<AdLoadWin>(WinName::AdLoad);
    windows.Register<AdWin>(WinName::Ad);
    windows.Register<DoubleGiftWin>(WinName::DoubleGift);
    windows.Register<GiftBagWin>(WinName::GiftBag);
    windows.Register<GiftBagCloseSureWin>(WinName::GiftBagCloseSure);
    windows.Register<GiftBagListWin>(WinName::GiftBagList);
    // Nothing in the line itself ties the class to the constant, so both must be checked together
    // when a row is added or copied.
    windows.Register<RecovErenergyWin>(WinName::RecovErenergy);
    windows.Register<SavingPotWin>(WinName::SavingPot);
    windows.Register<SavingPotGetDiamondWin>(WinName::SavingPotGetDiamond);
    windows.Register<SavingPotPopWin>(WinName::SavingPotPop);
    windows.Register<ShopItemWin>(WinName::ShopItem);
    windows.Register<StoreWin>(WinName::Store);
}

}  // namespace bellhop
