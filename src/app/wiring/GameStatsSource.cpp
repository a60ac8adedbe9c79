/*
 * Collects the figures that analytics reports quote, reading them from the save data, the tables
 * and the models at the moment of the call. Super properties go through a table that pairs a name
 * with a reader function, and the other methods ask a model or a config row directly. The class
 * holds no state, so two calls can differ if play has moved on in between. The models must be
 * loaded first.
 */
#include "app/wiring/GameStatsSource.h"

#include <utility>

#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelInstallationConf.h"
#include "level/config/LevelConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectKey.h"
#include "platform/sdk/SDKInterface.h"

namespace bellhop {
namespace {

using SuperReader = StatsValue (*)();

// Lambdas without captures convert to plain function pointers, which is what lets this table be
// constexpr; a reader that captured something would not fit. The spelled-out return type gives
// text and number readers the same signature. Chapter and stage ids are turned into text, while
// amounts stay numbers.
constexpr std::pair<std::string_view, SuperReader> kSuperReaders[] = {
    {SuperProperty::Channel, []() -> StatsValue { return SDKInterface::Instance().GetChannelName(); }},
    {SuperProperty::PassLevel, []() -> StatsValue { return DataUtils::GetIntData(PlayerPrefsKey::BattlePassLv); }},
    {SuperProperty::ChapterId,
     []() -> StatsValue { return std::to_string(LevelCompontents::Instance().CurChapter()); }},
    {SuperProperty::StageId, []() -> StatsValue { return std::to_string(LevelCompontents::Instance().CurMaxLevel()); }},
    {SuperProperty::SpurStageId,
     []() -> StatsValue { return std::to_string(LevelCompontents::Instance().CurSpurlevel()); }},
    {SuperProperty::WinStreak, []() -> StatsValue { return DataUtils::GetIntData(PlayerPrefsKey::WINSTREAEKCOUNT); }},
    {SuperProperty::Coin, []() -> StatsValue { return DataUtils::GetIntData(PlayerPrefsKey::GOLD); }},
    {SuperProperty::Diamond, []() -> StatsValue { return ItemComponent::Instance().Got(); }},
    {SuperProperty::Energy, []() -> StatsValue { return ItemComponent::Instance().Energy(); }},
    {SuperProperty::Silver,
     []() -> StatsValue { return DataUtils::GetIntDataWithParam(PlayerPrefsKey::CommonItem, ItemId::Silver); }},
};

}  // namespace

std::optional<StatsValue> GameStatsSource::SuperValue(std::string_view name) const {
    // Names are compared in full, and only the reader of the matching row runs, so asking for one
    // property does not touch the sources of the others.
    for (const auto& [known, read] : kSuperReaders) {
        if (known == name) {
            return read();
        }
    }
    // An unknown name gives no value, which the caller can tell apart from a property that is 0.
    return std::nullopt;
}

std::map<int, int> GameStatsSource::InstallationLevels() const {
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    std::map<int, int> levels;
    // Covers the current chapter only, so the map changes as a whole when the player moves to
    // another chapter. The listed pointers must not be null, as they are read straight away.
    for (const HotelInstallationConf* row :
         upgrades.GetUpgradeInstallationConf(LevelCompontents::Instance().CurChapter())) {
        levels[row->id] = upgrades.GetHotelInstallationLevel(row->id);
    }
    return levels;
}

int GameStatsSource::InstallationName(int installationId) const {
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(installationId);
    // The name is a number here, not text, and 0 means that the installation has no row.
    return row ? row->name : 0;
}

int GameStatsSource::ItemType(int itemId) const {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(itemId);
    // The enum is reported as its number, so renumbering the item types would change what the
    // reports say. An id without a row gives 0.
    return item ? static_cast<int>(item->type) : 0;
}

int GameStatsSource::AmountHeld(int itemId) const {
    return ItemComponent::Instance().AmountHeld(itemId);
}

LevelFacts GameStatsSource::CurrentLevel() const {
    const LevelCompontents& level = LevelCompontents::Instance();
    const LevelStatistics& counted = level.statistics;
    // Designated initializers must follow the order in which LevelFacts declares its fields, so a
    // new field has to go in at its matching place. Without a level config the target is reported
    // as None and the conditions as 0. The enum names are copied into strings that the facts own.
    LevelFacts facts{.chapter = level.CurChapter(),
                     .levelId = level.CurLevel(),
                     .spur = level.IsSpurLevel(),
                     .target = std::string(EnumName(level.curConf ? level.curConf->target : TargetTpye::None)),
                     .targetProgress = level.targetNum.Value(),
                     .conditions = level.curConf ? level.curConf->conditions : 0,
                     .failReason = std::string(EnumName(level.failReason)),
                     .magicUses = counted.useMagicTimes,
                     .voiceUses = counted.useVoiceTimes,
                     .revives = counted.reliveTimes,
                     .yellowGuests = counted.yellowPatienceCount,
                     .redGuests = counted.redPatienceCount,
                     .lostOrders = counted.lostOrderCount,
                     .lostGuests = counted.lostGuestCount};
    // The boosters are added one by one because each enum value has to be cast to its number;
    // their order is that of useItems.
    for (const LevelItemType booster : level.useItems) {
        facts.boosters.push_back(static_cast<int>(booster));
    }
    return facts;
}

}  // namespace bellhop
