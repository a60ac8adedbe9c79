/*
 * Turns one revive offer into the icons and text of a card. Bind fixes the card's nodes and the
 * way of paying; Show then gathers the gifts for that way through GiftsOf and passes them to the
 * icons and to Describe. A null booster or buff means that there is none to show, and the text and
 * icons both go by that.
 */
#include "level/windows/ReliveCard.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/LevelItemConf.h"
#include "level/windows/LevelTexts.h"
#include "ui/widgets/AutoSizeImage.h"

namespace bellhop {
namespace {

/// What a revive gives, as far as the tables know its boosters.
struct ReliveGifts {
    // A buff of the plain booster type is given as a piece; other types run for buffMinutes. False
    // without a buff, so callers may read buff once this is true.
    bool BuffIsTimed() const { return buff && buff->type != ItemType::Booster; }

    int guests = 0;
    int seconds = 0;
    const ItemConf* booster = nullptr;
    const ItemConf* buff = nullptr;
    // Read only for a timed buff.
    int buffMinutes = 0;
};

// Goes from the level's item table to the general one, which holds name and icon. An id without a
// row gives null, which the card treats as no gift.
const ItemConf* BoosterItem(int levelItemId) {
    const LevelItemConf* row = LevelItemConfMgr::Instance().GetModel(levelItemId);
    return row ? ItemConfMgr::Instance().GetModel(row->itemid) : nullptr;
}

// A video brings only guests and seconds, so its booster and buff stay null.
ReliveGifts GiftsOf(const ReliveDataConfig& offer, ReliveType type) {
    ReliveGifts gifts{.guests = offer.AddedGuests(type), .seconds = offer.AddedSeconds(type)};
    if (type == ReliveType::Diamond) {
        gifts.booster = BoosterItem(offer.diamon_use_item);
    } else if (type == ReliveType::Money) {
        gifts.booster = BoosterItem(offer.money_use_item);
        gifts.buff = BoosterItem(offer.money_use_buff);
        gifts.buffMinutes = offer.money_use_buff_time;
    }
    return gifts;
}

std::string CompactName(const ItemConf& item) {
    std::string name = item.name;
    // Takes out all spaces, so "Big Tray" becomes "BigTray".
    std::erase(name, ' ');
    return name;
}

// Picks the sentence by booster, kind of buff and cause of failure. After a broken rule, guests
// and seconds are left out, just as Show hides the time icon.
std::string Describe(const ReliveGifts& gifts, bool ruleBroken) {
    using Strings = StringConfMgr;
    if (!gifts.booster) {
        return ruleBroken ? Strings::GetLanguage(Text::ReviveCarryOn)
                          : Strings::GetLanguage(Text::ReviveTime, gifts.guests, gifts.seconds);
    }
    const std::string booster = CompactName(*gifts.booster);
    if (gifts.BuffIsTimed()) {
        const std::string buff = CompactName(*gifts.buff);
        return ruleBroken ? Strings::GetLanguage(Text::ReviveTwoBoosters, booster, buff, gifts.buffMinutes)
                          : Strings::GetLanguage(Text::ReviveTimeAndTwoBoosters, gifts.guests, gifts.seconds, booster,
                                                 buff, gifts.buffMinutes);
    }
    const std::string text =
        ruleBroken ? Strings::GetLanguage(Text::ReviveBooster, booster)
                   : Strings::GetLanguage(Text::ReviveTimeAndBooster, gifts.guests, gifts.seconds, booster);
    // These sentences have no place for a second booster, so a buff given as a piece is appended:
    // "Text" and "Big Tray" make "Text+BigTrayx1".
    return gifts.buff ? fmt::format("{}+{}x1", text, CompactName(*gifts.buff)) : text;
}

void ShowGiftIcon(AutoSizeImage& image, const ItemConf* item) {
    // A missing gift hides its node and clears the sprite, so a card shown again keeps no earlier
    // icon.
    image.node().SetActive(item != nullptr);
    image.SetSprite(item ? item->icon : std::string());
}

}  // namespace

void ReliveCard::Bind(Node& root, ReliveType type) {
    type_ = type;
    objTime_ = &root.At("Gifts/objTime");
    objCarryOn_ = &root.At("Gifts/objCarryOn");
    imgBooster_ = root.Require<AutoSizeImage>("Gifts/imgBooster");
    imgBuff_ = root.Require<AutoSizeImage>("Gifts/imgBuff");
    txtBuffTime_ = root.Require<Label>("Gifts/imgBuff/txtTime");
    txtDes_ = root.Require<Label>("txtDes");
}

void ReliveCard::Show(const ReliveDataConfig& offer, bool ruleBroken) const {
    const ReliveGifts gifts = GiftsOf(offer, type_);
    objTime_->SetActive(!ruleBroken);
    // After a broken rule, a revive without a booster would leave the card without its main icon;
    // this one stands in.
    objCarryOn_->SetActive(ruleBroken && !gifts.booster);
    ShowGiftIcon(*imgBooster_, gifts.booster);
    ShowGiftIcon(*imgBuff_, gifts.buff);
    // Emptied for a buff given as a piece, which has an icon but no minutes.
    txtBuffTime_->SetText(gifts.BuffIsTimed() ? StringConfMgr::GetLanguage(Text::ReviveMinutes, gifts.buffMinutes)
                                              : "");
    txtDes_->SetText(Describe(gifts, ruleBroken));
}

}  // namespace bellhop
