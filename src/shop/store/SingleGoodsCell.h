#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class AutoSizeImage;
class Label;
struct StoreConf;

/// The store's card for a product with one item: its picture, count, price and first-purchase hint.
class SingleGoodsCell : public Component {
public:
    void SetData(const StoreConf& cf);

protected:
    void OnCreate() override;
    virtual void OnClickBuy();

    const StoreConf* conf = nullptr;
    Label* txtPrice = nullptr;
    Label* txtNum = nullptr;
    Node* objDouble = nullptr;

private:
    AutoSizeImage* imgIcon_ = nullptr;
    Label* txtHint_ = nullptr;
};

}  // namespace bellhop
