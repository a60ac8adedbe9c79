/*
 * Runs a daily list of gift packs paid one per video, and keeps the position, the next refresh
 * time and the cycle number in the save. Init restores the position and the time, and FixedUpdate
 * checks the clock before it renews the countdown. GetReward pays the pack at the current position
 * and moves on; CheckUpdateProgress starts the list again when the stored time has passed.
 */
#include "shop/ads/WatchAdCompontents.h"

#include <algorithm>
#include <ranges>

#include "framework/core/Counts.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/DisplayItemWin.h"

namespace bellhop {
namespace {

/// One more than the days on which the whole ladder was claimed.
int LadderCycle() {
    return DataUtils::GetIntData(PlayerPrefsKey::WatchAdCicleNum, 1);
}

const GiftPackConf* LastGiftOfCycle(int cycle) {
    // Reading from the back finds the highest threshold reached, provided the records are in
    // rising order. With {1, a}, {3, b} and {5, c}, cycle 4 gives b.
    for (const auto& choice : GlobalConfMgr::Instance().GetRecords(GlobalId::WatchAdLastGift) | std::views::reverse) {
        if (choice.size() == 2 && choice[0] <= cycle) {
            return GiftPackConfMgr::Instance().GetModel(std::to_string(choice[1]));
        }
    }
    return nullptr;
}

}  // namespace

void WatchAdCompontents::Init() {
    BuildSteps();
    nextRefreshTime_ = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::WATCHADREFRESHTime));
    // The steps must be built before this, because a saved position beyond a shortened list is cut
    // to StepCount(), which counts as complete.
    curProgress_ = std::clamp(DataUtils::GetIntData(PlayerPrefsKey::WATCHADPROGRESS), 0, StepCount());
    CheckUpdateProgress();
}

void WatchAdCompontents::BuildSteps() {
    watchAdRewardConfigs_.clear();
    for (const std::string& id : GlobalConfMgr::Instance().GetTexts(GlobalId::WatchAdReward)) {
        watchAdRewardConfigs_.push_back(GiftPackConfMgr::Instance().GetModel(id));
    }
    watchAdRewardConfigs_.push_back(LastGiftOfCycle(LadderCycle()));
    // Dropping unknown and empty packs closes the gaps, so each index left is a payable step and
    // no stored pointer is null.
    std::erase_if(watchAdRewardConfigs_, [](const GiftPackConf* pack) { return !pack || pack->itemid.empty(); });
}

void WatchAdCompontents::FixedUpdate() {
    CheckUpdateProgress();
    if (!nextRefreshTime_) {
        return;
    }
    refreshTime.SetValue(TimeUtils::ConvertTime(static_cast<float>(*nextRefreshTime_ - TimeUtils::GetCurrentTime())));
}

void WatchAdCompontents::CheckUpdateProgress() {
    if (nextRefreshTime_ && *nextRefreshTime_ >= TimeUtils::GetCurrentTime()) {
        return;
    }
    // Completion is judged before the position is cleared, and the new cycle is saved before
    // BuildSteps reads it to choose the last gift. An absence of several days adds one cycle at
    // most.
    if (nextRefreshTime_ && Complete()) {
        DataUtils::SaveData(PlayerPrefsKey::WatchAdCicleNum, Counts::Add(LadderCycle(), 1));
    }
    BuildSteps();
    SetCurProgress(0);
    nextRefreshTime_ = TimeUtils::GetDay(1);
    DataUtils::SaveData(PlayerPrefsKey::WATCHADREFRESHTime, TimeUtils::DateTimeToString(*nextRefreshTime_));
    onNewDay.Emit();
}

const GiftPackConf* WatchAdCompontents::GetWatchAdRewardConfig(int index) const {
    return index >= 0 && index < StepCount() ? watchAdRewardConfigs_[static_cast<std::size_t>(index)] : nullptr;
}

bool WatchAdCompontents::GetReward() {
    const GiftPackConf* pack = GetWatchAdRewardConfig(curProgress_);
    if (!pack) {
        return false;
    }
    pack->Grant();
    DisplayItemWin::Open(pack->itemid, pack->num);
    SetCurProgress(curProgress_ + 1);
    return true;
}

void WatchAdCompontents::SetCurProgress(int progress) {
    curProgress_ = progress;
    DataUtils::SaveData(PlayerPrefsKey::WATCHADPROGRESS, progress);
}

}  // namespace bellhop
