/*
 * Turns rows of the costume table into DressedConf objects and answers questions about them.
 * SetProperty fills a row through column converters, and the const lookups then work on the filled
 * lists. Prices are kept as two parallel lists, so their entries must stay paired by position.
 * DressedConfMgr sits in front of the table and decides which variant of a row a caller gets.
 */
#include "liveops/dressed/DressedConf.h"

#include <algorithm>

#include "framework/core/EnumNames.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/ParseText.h"

namespace bellhop {

namespace {

/// A column of "key,value;key,value" whose order matters; `add` gets each pair.
template <class Value, class Add>
auto PairsColumn(Add add) {
    return Converted{[add](std::string_view cell) {
        std::vector<std::vector<Value>> pairs;
        // The whole cell is checked before the first pair is added, so a malformed cell adds
        // nothing.
        if (!ParseText(cell, pairs) || !std::ranges::all_of(pairs, [](const auto& pair) { return pair.size() == 2; })) {
            return false;
        }
        for (const std::vector<Value>& pair : pairs) {
            add(static_cast<int>(pair[0]), pair[1]);
        }
        return true;
    }};
}

auto BonusColumn(std::vector<CostumeBonus>& bonuses) {
    return PairsColumn<float>([&bonuses](int kind, float value) {
        bonuses.push_back({static_cast<FightAttribute>(kind), value});
    });
}

}  // namespace

bool ParseValue(std::string_view text, DressedUnLockPath& value) {
    // The names follow the enum's order from Task on; Free has no name here.
    static constexpr EnumNames kNames(DressedUnLockPath::Task, "Task", "GameMoney", "Sign", "GiftBag", "FreeAd",
                                      "BattlePass", "GoWin");
    return kNames.Parse(text, value);
}

void DressedConf::SetProperty(TableRow& row) {
    auto price = PairsColumn<int>([this](int item, int num) {
        priceItems.push_back(item);
        priceNums.push_back(num);
    });
    row.Read(id, style, occupation, skeletonData, defultAnim, unlock, unlockMethod, param, price,
             BonusColumn(attribute), targetmap, BonusColumn(suitattribute), suit, attributeres);
}

int DressedConf::PriceIn(int itemId) const {
    // With items 1 and 2 priced at 200 and 30, item 2 is found at position 1 and gives 30.
    const auto found = std::ranges::find(priceItems, itemId);
    return found == priceItems.end() ? 0 : priceNums[found - priceItems.begin()];
}

int DressedConf::OfferId() const {
    return ParseNumber<int>(param).value_or(0);
}

bool DressedConf::HasAttribute(FightAttribute kind) const {
    return std::ranges::find(attribute, kind, &CostumeBonus::kind) != attribute.end();
}

int DressedConf::BonusText() const {
    return attributeres.size() > 1 ? ParseNumber<int>(attributeres[1]).value_or(0) : 0;
}

const DressedConf* DressedConfMgr::GetModel(int id) const {
    // In the experiment key 7 becomes 10007, while 10007 is past the limit and is looked up
    // unchanged.
    const bool redirect = GameStartConfigs::Instance().wxapp_expt_test && id < DressedConf::kVariantOffset;
    return TableManager::GetModel(redirect ? id + DressedConf::kVariantOffset : id);
}

}  // namespace bellhop
