/*
 * Binds the card's widgets once in OnCreate, fills them from a product row in SetData, and starts
 * the payment for that row on a click. OnCreate must have run before SetData, which uses the
 * widgets unchecked.
 */
#include "shop/store/SingleGoodsCell.h"

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/ShopTexts.h"
#include "shop/store/StoreConf.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void SingleGoodsCell::OnCreate() {
    imgIcon_ = node().Require<AutoSizeImage>("imgIcon");
    txtPrice = node().Require<Label>("btnBuy/Text");
    txtNum = node().Require<Label>("amount/txtNum");
    txtHint_ = node().Require<Label>("txtHint");
    objDouble = &node().At("objDouble");
    // OnClickBuy is virtual, so this one binding also reaches the override of a derived card.
    node().Require<Button>("btnBuy")->onClick.Add({this, &SingleGoodsCell::OnClickBuy});
}

void SingleGoodsCell::SetData(const StoreConf& cf) {
    // Only the address is kept, and a later click reads the id through it, so the row must outlive
    // its use here.
    conf = &cf;
    imgIcon_->SetSprite(cf.icon);
    txtPrice->SetText(cf.PriceText());
    UIExp::setText(txtNum, cf.HeadlineCount());
    txtHint_->SetText(StringConfMgr::GetLanguage(Text::FirstPurchaseBonus, cf.HeadlineCount()));
    txtHint_->node().SetActive(cf.DoublesNow());
    objDouble->SetActive(cf.DoublesNow());
}

void SingleGoodsCell::OnClickBuy() {
    SDKMgr::Instance().Pay(conf->id, 1);
}

}  // namespace bellhop
