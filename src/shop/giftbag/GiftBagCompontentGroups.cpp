// The hub's offer list and the rotation of its groups.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "shop/giftbag/GiftBagCompontent.h"

namespace bellhop {
namespace {

/// The offers that levels have unlocked lately, oldest first.
std::vector<int> LoadNewKeys() {
    // Parts that are not numbers are skipped, so an empty or damaged save yields fewer keys
    // instead of a failure.
    const std::string saved = DataUtils::GetStringData(PlayerPrefsKey::GiftBagNewOpenIds);
    std::vector<int> keys;
    for (const auto& part : Split(saved, ',')) {
        if (const auto key = ParseNumber<int>(part)) {
            keys.push_back(*key);
        }
    }
    return keys;
}

void SaveNewKeys(const std::vector<int>& keys) {
    DataUtils::SaveData(PlayerPrefsKey::GiftBagNewOpenIds, fmt::to_string(fmt::join(keys, ",")));
}

void AddUnlessBrotherIsListed(Offers& list, const UserPayConf& offer) {
    // Of a pair, the offer that was listed first stays: with 12 in the list, an offer 13 whose
    // brother is 12 is left out.
    if (std::ranges::count(list, offer.brother, &UserPayConf::key) == 0) {
        list.push_back(&offer);
    }
}

}  // namespace

void GiftBagCompontent::LoadGroup() {
    const int saved = DataUtils::GetIntData(PlayerPrefsKey::GiftBagGroupId, kFirstGroup);
    curGiftGroupIndex_ = UserPayConfMgr::Instance().ContainsGroupId(saved) ? saved : kFirstGroup;
}

void GiftBagCompontent::RememberAsNew(const UserPayConf& offer) {
    std::vector<int> keys = LoadNewKeys();
    keys.push_back(offer.key());
    SaveNewKeys(keys);
}

Offers GiftBagCompontent::GetCurGroupGift() {
    if (GameStartConfigs::Instance().wxapp_expt_test) {
        return {};
    }
    const UserPayConfMgr& table = UserPayConfMgr::Instance();
    Offers list;
    for (const UserPayConf* offer : table.GetGroupGiftBags(curGiftGroupIndex_)) {
        if (IsOpen(*offer)) {
            AddUnlessBrotherIsListed(list, *offer);
        }
    }

    const std::vector<int> newKeys = LoadNewKeys();
    std::vector<int> stillNew;
    // Walked newest first, so that the latest unlock comes straight after the group's own offers.
    // With 4,9,5 saved and 9 no longer open, 5 and then 4 are appended, and 4,5 is saved back.
    for (const int key : newKeys | std::views::reverse) {
        const UserPayConf* offer = table.GetModel(key);
        if (offer && offer->IsGrouped() && std::ranges::count(list, offer) == 0 && IsOpen(*offer)) {
            AddUnlessBrotherIsListed(list, *offer);
            // The key is kept even if its brother held the offer off the list, so it can appear
            // once the brother is gone. Inserting at the front restores the saved order, oldest
            // first.
            stillNew.insert(stillNew.begin(), key);
        }
    }
    if (stillNew != newKeys) {
        SaveNewKeys(stillNew);
    }
    return list;
}

void GiftBagCompontent::UpdateGiftGroupId() {
    if (GameStartConfigs::Instance().wxapp_expt_test) {
        return;
    }
    if (GetCurGroupGift().empty()) {
        const int start = curGiftGroupIndex_;
        // Ends at the latest when the walk has wrapped round and come back to where it began.
        bool wrapped = false;
        // Say kFirstGroup is 1, the groups are 1, 2 and 5, and the walk starts at 5: 6 is missing,
        // so it goes on at 1 and 2; 3 is the second miss, so it returns to 5 and ends. The
        // starting group gets its own try last, because the reset runs before the comparison.
        do {
            if (!UserPayConfMgr::Instance().ContainsGroupId(++curGiftGroupIndex_)) {
                curGiftGroupIndex_ = std::exchange(wrapped, true) ? start : kFirstGroup;
            }
        } while (!ResetGroupTime(curGiftGroupIndex_) && curGiftGroupIndex_ != start);
    }
    DataUtils::SaveData(PlayerPrefsKey::GiftBagGroupId, curGiftGroupIndex_);
}

bool GiftBagCompontent::ResetGroupTime(int groupId) {
    bool restarted = false;
    // There is no early exit, so that the available offers of the group all start their time
    // together. A group that does not exist yields no offers and answers false.
    for (const UserPayConf* offer : UserPayConfMgr::Instance().GetGroupGiftBags(groupId)) {
        if (IsAvailable(*offer)) {
            clock_.SetEndTime(*offer);
            restarted = true;
        }
    }
    return restarted;
}

}  // namespace bellhop
