/*
 * Shows one reward by looking up its item's sprites and setting the given count text.
 */
#include "ui/items/DisplayItemScript.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "level/inventory/ItemConf.h"
#include "ui/widgets/AutoSizeImage.h"

namespace bellhop {

void DisplayItemScript::OnCreate() {
    imgEffect_ = node().Require<AutoSizeImage>("imgEffect");
    imgCommom_ = node().Require<AutoSizeImage>("imgCommom");
    txtNum_ = node().Require<Label>("txtNum");
}

void DisplayItemScript::SetData(int id, std::string num) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(id);
    // An unknown id clears both sprites but still shows the text.
    imgEffect_->SetSprite(item ? item->lightBg : std::string());
    imgCommom_->SetSprite(item ? item->icon : std::string());
    txtNum_->SetText(std::move(num));
    // Needed for reused views, which DisplayItemWin hides between lists.
    node().SetActive(true);
}

}  // namespace bellhop
