/*
 * Turns a line index into cards: a collection takes the whole cell, otherwise the upper and lower
 * slots are filled from the line's two products. The cell holds a single free gift card, which
 * moves into whichever slot has the free product.
 */
#include "shop/store/StoreCell.h"

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "shop/store/CollectionGoodsCell.h"
#include "shop/store/FreeGiftScript.h"
#include "shop/store/StoreConf.h"

namespace bellhop {

void StoreCell::CacheComponents() {
    collection_ = node().Require<CollectionGoodsCell>("collection");
    top_ = node().Require<SingleGoodsCell>("singles/top");
    bottom_ = node().Require<SingleGoodsCell>("singles/bottom");
    freeGift_ = node().Require<FreeGiftScript>("singles/freeGift");
    btnMore_ = &node().At("singles/btnMore");
    btnMore_->Require<Button>()->onClick.Add(
        {this, [] { EvtManager::Instance().DispatchEvent(EvtName::StoreShowAllGoods); }});
}

void StoreCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    const StoreConfMgr& store = StoreConfMgr::Instance();
    // The index refers to the list now shown, short or full; at() throws if it lies outside.
    const StoreLine& line = store.ShownLines().at(static_cast<std::size_t>(idx));
    const bool isCollection = line.first->IsCollection();
    collection_->node().SetActive(isCollection);
    node().At("singles").SetActive(!isCollection);
    if (isCollection) {
        collection_->SetData(*line.first, idx);
        return;
    }
    // FillSlot only ever switches this card on, so it is switched off first, or a reused cell
    // would keep an old gift.
    freeGift_->node().SetActive(false);
    FillSlot(*top_, line.first);
    FillSlot(*bottom_, line.second);
    // The button appears only on the short list and only if the lower slot is empty.
    btnMore_->SetActive(store.firstOpen && !line.second);
}

void StoreCell::FillSlot(SingleGoodsCell& slot, const StoreConf* product) {
    // The slot's own card is hidden for a free product too, since the gift card takes over its
    // placement.
    slot.node().SetActive(product && !product->IsFree());
    if (!product) {
        return;
    }
    if (product->IsFree()) {
        freeGift_->node().placement = slot.node().placement;
        freeGift_->node().SetActive(true);
        freeGift_->SetData(*product);
    } else {
        slot.SetData(*product);
    }
}

}  // namespace bellhop
