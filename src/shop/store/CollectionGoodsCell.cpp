/*
 * Fills one card in two ways, depending on whether the product's id is that of the gold track. The
 * base class fills the common parts and stores the product first; SetData then replaces or extends
 * what it wrote. A click follows the same split: the gold track leads to its own window, and other
 * products go on to the base class's payment.
 */
#include "shop/store/CollectionGoodsCell.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ShopTexts.h"
#include "shop/store/GoldTrack.h"
#include "shop/store/StoreConf.h"
#include "shop/store/StoreObjItemScript.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kCardColours = 3;
constexpr const char* kGoldTrackCard = "Assets/Arts/Textures/UI/A_BigBG/txz_bg111.png";

}  // namespace

bool CollectionGoodsCell::IsGoldTrack() const {
    return conf->id == GoldTrack::Instance().StoreId();
}

void CollectionGoodsCell::SetData(const StoreConf& cf, int index) {
    SingleGoodsCell::SetData(cf);
    const bool goldTrack = IsGoldTrack();
    // These parts are set in both directions, so a card that showed the gold track before recovers
    // when it gets another product.
    for (const char* part : {"banner", "amount", "goods"}) {
        node().At(part).SetActive(!goldTrack);
    }
    node().At("specialBanner").SetActive(goldTrack);
    node().At("objPopular").SetActive(!goldTrack && cf.mostPopular > 0);
    node().Require<Label>("banner/txtName")->SetText(goldTrack ? "" : cf.des);
    // The colours repeat every three lines: index 4 gives 4 % 3 + 1 = 2, thus "store_bottom_bg2".
    UIExp::setSprite(node().Require<Image>("imgBottom"),
                     goldTrack ? kGoldTrackCard : fmt::format("store_bottom_bg{}", index % kCardColours + 1));
    if (goldTrack) {
        txtPrice->SetText(StringConfMgr::GetLanguage(Text::SeeGoldTrack));
        return;
    }
    if (cf.mostPopular > 0) {
        node().Require<Label>("objPopular/Text")->SetText(StringConfMgr::GetLanguage(cf.mostPopular));
    }
    // Overwrites the plain count from the base class: a headline count of 500 reads 1000 while the
    // first purchase doubles.
    UIExp::setText(txtNum, cf.HeadlineCount() * (cf.DoublesNow() ? 2 : 1));
    ShowFurtherItems();
}

// Lists the goods after the headline item, so three items need two entries. Entries are cloned
// from the first child, which must therefore exist, and surplus ones are hidden rather than
// removed. With no items at all, count is -1 and every entry is hidden.
void CollectionGoodsCell::ShowFurtherItems() {
    Node& items = node().At("goods/items");
    const int count = static_cast<int>(conf->itemId.size()) - 1;
    while (items.ChildCount() < count) {
        items.Child(0).Clone(items);
    }
    for (int i = 0; i < items.ChildCount(); ++i) {
        items.Child(i).SetActive(i < count);
        if (i < count) {
            items.Child(i).Require<StoreObjItemScript>()->SetData(conf->itemId[i + 1], conf->num[i + 1]);
        }
    }
}

void CollectionGoodsCell::OnClickBuy() {
    if (!IsGoldTrack()) {
        // The badge goes as soon as the payment is started, whatever its outcome; the next SetData
        // sets it again.
        objDouble->SetActive(false);
        SingleGoodsCell::OnClickBuy();
        return;
    }
    WindowMgr::Instance().CloseWin(WinName::Store);
    WindowMgr::Instance().OpenWin(WinName::BattlePassGold);
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfOpen, WinName::BattlePassGold);
}

}  // namespace bellhop
