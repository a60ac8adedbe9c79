/*
 * Answers the save store's questions about the cloud record from the tables and the live models,
 * and hands the transfers to HttpUtils. List picks a helper for each kind of list, and most of
 * these walk a manager's whole table and turn the ids of the wanted rows into text. Nothing is
 * cached here, so the answers follow the models as they stand at the call, and level progress must
 * be loaded before the lists that depend on it are asked for.
 */
#include "app/wiring/GameCloudSource.h"

#include <fmt/format.h>

#include "framework/save/PlayerBaseData.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelInstallationConf.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/task/TaskConf.h"
#include "platform/cloud/HttpUtils.h"
#include "shop/giftbag/UserPayConf.h"
#include "shop/packs/GiftCodeConf.h"

namespace bellhop {
namespace {

template <class Manager, class Filter>
CloudSource::Ids IdsOf(Filter wanted) {
    CloudSource::Ids ids;
    for (const auto& row : Manager::Instance().GetAllModel()) {
        if (wanted(row)) {
            // fmt::to_string takes text as well as numbers, which lets the same helper serve the
            // gift codes, looked up by string.
            ids.push_back(fmt::to_string(row.id));
        }
    }
    return ids;
}

template <class Manager>
CloudSource::Ids IdsOf() {
    return IdsOf<Manager>([](const auto&) { return true; });
}

CloudSource::Ids UpgradableInstallations() {
    CloudSource::Ids ids;
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        // Nothing of a locked hotel can have been upgraded, so its tables need not be read.
        if (!LevelCompontents::Instance().IsUnlockChapter(hotel.id)) {
            continue;
        }
        // Read past the upgrade model's lists: which of them are built in a run decides how far a privilege reaches.
        for (const HotelInstallationConf& row :
             HotelConfigHepler::Instance().GetHotelInstallationConfByChapterId(hotel.id)) {
            // The test is the upgrade model's own static rule, so this list and the model agree on
            // what can be upgraded.
            if (UpgradeCompontents::IsUpgradable(row)) {
                ids.push_back(std::to_string(row.id));
            }
        }
    }
    return ids;
}

// Offers are identified by name in the cloud record's lists, not by row id as in IdsOf.
CloudSource::Ids OfferNames() {
    CloudSource::Ids names;
    for (const UserPayConf& offer : UserPayConfMgr::Instance().GetAllModel()) {
        names.push_back(offer.name);
    }
    return names;
}

// Relies on hotel ids rising with progress: if the highest level belongs to hotel 3, hotels up to
// 3 pass and hotel 4 does not.
bool IsReached(const HotelsConf& hotel) {
    return hotel.id <= HotelIds::HotelOf(LevelCompontents::Instance().CurMaxLevel());
}

}  // namespace

// The read passes the player's role id along with the key, while the write below passes only key
// and value. The callback is moved on and must not be used here afterwards.
void GameCloudSource::Download(const std::string& key, Callback<bool, const std::string&> done) {
    HttpUtils::Instance().GetData(PlayerBaseData::Instance().RoleId(), key, std::move(done));
}

void GameCloudSource::Upload(const std::string& key, const std::string& value, Callback<bool> done) {
    HttpUtils::Instance().SaveData(key, value, std::move(done));
}

CloudSource::Ids GameCloudSource::List(IdList list) const {
    switch (list) {
        case IdList::Chapters:
            return IdsOf<HotelsConfMgr>();
        case IdList::ReachedChapters:
            return IdsOf<HotelsConfMgr>(IsReached);
        case IdList::Installations:
            return UpgradableInstallations();
        case IdList::Tasks:
            return IdsOf<TaskConfMgr>();
        case IdList::TimedItems:
            return IdsOf<ItemConfMgr>([](const ItemConf& item) { return item.IsTimed(); });
        case IdList::GiftCodes:
            return IdsOf<GiftCodeConfMgr>();
        case IdList::GiftBags:
            return OfferNames();
    }
    return {};
}

std::map<int, int> GameCloudSource::ItemCounts() const {
    std::map<int, int> counts;
    for (const ItemConf& item : ItemConfMgr::Instance().GetAllModel()) {
        // Every item in the table gets an entry, whatever the number held.
        counts[item.id] = ItemComponent::Instance().GetItemNum(item.id);
    }
    return counts;
}

bool GameCloudSource::OnFirstLevel() const {
    // Goes by CurLevel and not by CurMaxLevel, which IsReached uses; the two are not
    // interchangeable.
    return LevelCompontents::Instance().CurLevel() == HotelIds::FirstLevel;
}

}  // namespace bellhop
