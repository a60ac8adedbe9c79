/*
 * Looks an item up in the item table at each call and turns its row into text for display.
 */
#include "ui/items/ItemDisplay.h"

#include "framework/text/StringConfMgr.h"
#include "level/inventory/ItemConf.h"

namespace bellhop {

namespace Text {
constexpr int ItemMinutes = 10657;
}  // namespace Text

std::string ItemDisplay::Icon(int itemId) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(itemId);
    return item ? item->icon : std::string();
}

std::string ItemDisplay::Name(int itemId) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(itemId);
    return item ? item->name : std::string();
}

std::string ItemDisplay::CountText(int itemId, int num) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(itemId);
    // An id without a row counts as untimed, so its amount is still written, as a bare number.
    const bool timed = item && item->IsTimed();
    // Nothing is put between number and unit, so a gap has to come from the string itself.
    return std::to_string(num) + (timed ? StringConfMgr::GetLanguage(Text::ItemMinutes) : std::string());
}

}  // namespace bellhop
