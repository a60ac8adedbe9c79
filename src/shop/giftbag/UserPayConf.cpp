/*
 * Reads the offer table, sorts its rows into groups and translates between row ids and the keys
 * that callers use, so that the variant switch stays hidden from them.
 */
#include "shop/giftbag/UserPayConf.h"

#include "framework/core/GameStartConfigs.h"
#include "shop/store/StoreConf.h"

namespace bellhop {
namespace {

bool VariantRuns() {
    return GameStartConfigs::Instance().wxapp_expt_test;
}

}  // namespace

void UserPayConf::SetProperty(TableRow& row) {
    row.Read(id, name, iconasset, iconani, win, storeid, level, preconditions, livetime, relivetime, closesure, timing,
             haspay, group, repeatbuy, triggertime, brother);
}

int UserPayConf::key() const {
    // Under the switch, row 106 answers 6, the key of the row it replaces; without it, 106 stays
    // 106.
    return id > kVariantOffset && VariantRuns() ? id - kVariantOffset : id;
}

bool UserPayConf::InThisRun() const {
    return VariantRuns() ? id >= kVariantOffset : id <= kVariantOffset;
}

std::string UserPayConf::Title() const {
    const StoreConf* product = StoreConfMgr::Instance().GetModel(storeid);
    return product ? product->des : std::string();
}

void UserPayConfMgr::Init() {
    // The rows must be loaded first, because the groups hold pointers to them.
    TableManager::Init();
    for (const UserPayConf& offer : rows_) {
        for (const int groupId : offer.group) {
            // A 0 ends the list of groups, so 2, 0, 3 joins group 2 alone. Variant rows join none.
            if (groupId == 0 || offer.id >= UserPayConf::kVariantOffset) {
                break;
            }
            groups_[groupId].push_back(&offer);
        }
    }
}

const UserPayConf* UserPayConfMgr::GetModel(int key) const {
    // The reverse of key(): under the switch, 6 finds row 106.
    const bool shifted = key < UserPayConf::kVariantOffset && VariantRuns();
    return TableManager::GetModel(shifted ? key + UserPayConf::kVariantOffset : key);
}

Offers UserPayConfMgr::GetGroupGiftBags(int groupid) const {
    const auto found = groups_.find(groupid);
    return found != groups_.end() ? found->second : Offers();
}

}  // namespace bellhop
