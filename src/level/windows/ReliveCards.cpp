/*
 * Fills the cards that tell a player what each of two offered revives gives. ShowReliveCards picks
 * one arrangement from a constant table by two flags and hides the others. For each of its two
 * offers, GiftsOf gathers the figures and items from the offer and the item tables, Describe turns
 * them into a sentence, and FillReliveCard writes text and pictures to the widgets. No state is
 * kept between calls, so a changed offer shows only after another call.
 */
#include "level/windows/ReliveCards.h"

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/LevelItemConf.h"
#include "level/progress/ReliveDataConfig.h"
#include "level/windows/LevelTexts.h"
#include "ui/widgets/AutoSizeImage.h"

namespace bellhop {
namespace {

/// The widgets that show one offer, by their paths in a layout; empty for what it does not give.
struct ReliveCard {
    ReliveType type;
    std::string_view text;
    std::string_view booster = {};
    std::string_view buff = {};
    // Read only when `buff` is set, so a row that names a buff picture has to name this label as
    // well.
    std::string_view buffTime = {};
};

/// One arrangement of two offers side by side.
struct ReliveLayout {
    std::string_view path;
    bool ruleBroken;
    ReliveCard first;
    ReliveCard second;
};

// Covers each pairing of a broken or unbroken rule with a video or paid second offer once, so that
// one row matches any call. Widget paths are relative to the row's own `path`.
constexpr ReliveLayout kReliveLayouts[] = {
    {"objReliveAd/objReliveConditionAd",
     true,
     {ReliveType::Diamond, "objDimondRelive/txtCADDes", "objDimondRelive/imgCAD"},
     {ReliveType::Ad, "objAdRelive/txtCAADes"}},
    {"objReliveAd/objReliveCompleteAd",
     false,
     {ReliveType::Diamond, "objDimondRelive/txtNADDes", "objDimondRelive/imgNAD"},
     {ReliveType::Ad, "txtNAADes"}},
    {"objReliveMoney/objReliveConditionMoney",
     true,
     {ReliveType::Diamond, "objDiamond/txtCMDDes", "objDiamond/imgCMD"},
     {ReliveType::Money, "objRmb/txtCMMDes", "objRmb/imgCMM1", "objRmb/imgCMM2", "objRmb/imgCMM2/txtCMM2"}},
    {"objReliveMoney/objReliveCompleteMoney",
     false,
     {ReliveType::Diamond, "objDiamond/txtNMDDes", "objDiamond/imgNMD"},
     {ReliveType::Money, "objRmb/txtNMMDes", "objRmb/imgNMM1", "objRmb/imgNMM2", "objRmb/imgNMM2/txtNMM2"}},
};

/// What a revive gives, as far as the tables know its boosters.
struct ReliveGifts {
    // A buff that is itself of type Booster is handed out as a piece and has no minutes to show.
    bool BuffIsTimed() const { return buff && buff->type != ItemType::Booster; }

    int guests = 0;
    int seconds = 0;
    const ItemConf* booster = nullptr;
    const ItemConf* buff = nullptr;
    int buffMinutes = 0;
};

// Goes through two tables: the level item's row names the general item, which holds name, icon and
// type. Null when the level item has no row.
const ItemConf* BoosterItem(int levelItemId) {
    const LevelItemConf* row = LevelItemConfMgr::Instance().GetModel(levelItemId);
    return row ? ItemConfMgr::Instance().GetModel(row->itemid) : nullptr;
}

// An Ad revive leaves both items null, so its text speaks of guests and seconds alone.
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

// Works on a copy, so the table's name keeps its spaces: "a b c" comes back as "abc".
std::string CompactName(const ItemConf& item) {
    std::string name = item.name;
    std::erase(name, ' ');
    return name;
}

// The sentence depends first on the booster: without one, a buff isn't mentioned at all. The
// guests and seconds appear only while no rule is broken.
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
    // An untimed buff is appended as a count: a text "T" and a buff named "a b" give "T+abx1".
    return gifts.buff ? fmt::format("{}+{}x1", text, CompactName(*gifts.buff)) : text;
}

void ShowGiftIcon(AutoSizeImage& image, const ItemConf* item) {
    image.node().SetActive(item != nullptr);
    image.SetSprite(item ? item->icon : std::string());
}

// An empty path means that the layout has no such widget, so it is skipped rather than required.
void FillReliveCard(Node& layout, const ReliveCard& card, const ReliveDataConfig& offer, bool ruleBroken) {
    const ReliveGifts gifts = GiftsOf(offer, card.type);
    layout.Require<Label>(card.text)->SetText(Describe(gifts, ruleBroken));
    if (!card.booster.empty()) {
        ShowGiftIcon(*layout.Require<AutoSizeImage>(card.booster), gifts.booster);
    }
    if (!card.buff.empty()) {
        ShowGiftIcon(*layout.Require<AutoSizeImage>(card.buff), gifts.buff);
        const std::string minutes = StringConfMgr::GetLanguage(Text::ReviveMinutes, gifts.buffMinutes);
        // In the table this label lies below the buff's picture, so it disappears with it when
        // there is no buff. For an untimed buff it stays visible and is emptied.
        layout.Require<Label>(card.buffTime)->SetText(gifts.BuffIsTimed() ? minutes : "");
    }
}

}  // namespace

// Sets the state of all four nodes, so the arrangement of an earlier call is switched off. With
// `ruleBroken` false and `paid` true, only "objReliveMoney/objReliveCompleteMoney" stays on. The
// parents "objReliveAd" and "objReliveMoney" are not switched here.
void ShowReliveCards(Node& content, const ReliveDataConfig& offer, bool ruleBroken, bool paid) {
    for (const ReliveLayout& layout : kReliveLayouts) {
        Node& node = content.At(layout.path);
        node.SetActive(layout.ruleBroken == ruleBroken && (layout.second.type == ReliveType::Money) == paid);
        if (node.Active()) {
            FillReliveCard(node, layout.first, offer, ruleBroken);
            FillReliveCard(node, layout.second, offer, ruleBroken);
        }
    }
}

}  // namespace bellhop
