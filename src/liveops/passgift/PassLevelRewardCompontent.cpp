/*
 * Splits each hotel's levels into gift groups, finds the group in play from the current hotel and
 * level, and grants a gift when a win completes a fifth level. InitData must run first, or no
 * hotel has groups.
 */
#include "liveops/passgift/PassLevelRewardCompontent.h"

#include <algorithm>
#include <utility>

#include "framework/core/ParseText.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/packs/GiftPackConf.h"

namespace bellhop {
namespace {

std::vector<PassGiftGroup> ParseGroups(std::string_view passgifts) {
    std::vector<std::vector<std::string>> lists;
    ParseText(passgifts, lists, "|,");
    std::vector<PassGiftGroup> groups;
    for (std::vector<std::string>& gifts : lists) {
        // An empty list would make a group without levels, so it is skipped. Lists of 2 gifts and
        // 1 gift become groups that end at levels 10 and 15.
        if (!gifts.empty()) {
            groups.push_back({groups.empty() ? 0 : groups.back().LastLevel(), std::move(gifts)});
        }
    }
    return groups;
}

}  // namespace

void PassLevelRewardCompontent::InitData() {
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        hotelPassGift_.try_emplace(hotel.id, ParseGroups(hotel.passgifts));
    }
}

const PassGiftGroup* PassLevelRewardCompontent::CurProgressGifts() const {
    const LevelCompontents& progress = LevelCompontents::Instance();
    const auto hotel = hotelPassGift_.find(progress.CurChapter());
    if (hotel == hotelPassGift_.end() || hotel->second.empty()) {
        return nullptr;
    }
    const std::vector<PassGiftGroup>& groups = hotel->second;
    if (progress.HotelHasComplate()) {
        return &groups.back();
    }
    // Last levels rise from group to group. With ends at 10 and 15, level 10 finds the first
    // group, 11 the second and 16 none.
    const auto group = std::ranges::lower_bound(groups, progress.TempLevel(), {}, &PassGiftGroup::LastLevel);
    return group == groups.end() ? nullptr : &*group;
}

int PassLevelRewardCompontent::CurGroupGiftCount() const {
    const PassGiftGroup* group = CurProgressGifts();
    return group ? group->GiftCount() : 0;
}

int PassLevelRewardCompontent::CurRewardGress() const {
    const PassGiftGroup* group = CurProgressGifts();
    return group ? group->PassedBefore(LevelCompontents::Instance().TempLevel()) : 0;
}

void PassLevelRewardCompontent::OnPassLevel() {
    // The current level is still the one just won, hence the 1: level 5 has 4 before it and makes
    // 5. Without a group this comes to 1, which pays nothing, so AddRewards never meets a missing
    // group.
    const int passed = CurRewardGress() + 1;
    if (passed > 0 && passed % PassGiftGroup::kLevelsPerGift == 0) {
        AddRewards(passed);
    }
}

void PassLevelRewardCompontent::AddRewards(int progress) {
    // 5 levels passed give index 0, 10 give index 1, and the remainder keeps the index inside the
    // list.
    const int gift = (progress / PassGiftGroup::kLevelsPerGift - 1) % CurGroupGiftCount();
    curRewardConf_ = GiftPackConfMgr::Instance().GetModel(CurProgressGifts()->gifts[gift]);
    if (curRewardConf_) {
        curRewardConf_->Grant();
        DataCollectMgr::Instance().CollectResourceGet(curRewardConf_->itemid, curRewardConf_->num, "推关礼包",
                                                      "推关礼包_" + curRewardConf_->id);
    }
}

}  // namespace bellhop
