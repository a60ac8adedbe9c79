/*
 * Keeps the player's place in the hotels, restores it from the save at the start and moves it on
 * after a victory. A hotel's saved progress is the next main level to play, not the last one won,
 * and the unlock checks rest on that. Both roads share `curLevel_`, and `isSpurLevel_` decides
 * which of them a victory advances. Setting a level changes only memory; saving it is a separate
 * step.
 */
#include "level/progress/LevelCompontents.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/core/Counts.h"
#include "framework/core/ZLogger.h"
#include "framework/events/Args.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "hub/state/GlobCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/LevelItemConf.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/comeback/ComeBackCompontent.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/passgift/PassLevelRewardCompontent.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The tutorial shows the double-gold offer here, so this level always makes it.
constexpr int kDoubleGoldLessonLevel = 11103;

/// The chance of an offer for a small sum is given in parts of this.
constexpr int kDoubleGoldChanceScale = 10000;

/// The offers counted today; a count from an earlier day is over, also in a run that has gone on past midnight.
int DoubleGoldOffersToday() {
    const auto day = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::TodayLookAdGetDoubleTime));
    // A missing or unreadable day is treated like an earlier one, so the count starts again from
    // 0.
    if (!day || !TimeUtils::IsToday(*day)) {
        DataUtils::SaveData(PlayerPrefsKey::TodayLookAdGetDoubleTimes, 0);
        return 0;
    }
    return DataUtils::GetIntData(PlayerPrefsKey::TodayLookAdGetDoubleTimes, 0);
}

void CountDoubleGoldOffer(int offers) {
    DataUtils::SaveData(PlayerPrefsKey::TodayLookAdGetDoubleTimes, offers);
    // The time is saved with the count, since the next read uses it to decide whether the count
    // still holds.
    DataUtils::SaveData(PlayerPrefsKey::TodayLookAdGetDoubleTime, TimeUtils::GetCurTimeForString());
}

}  // namespace

void LevelCompontents::Init() {
    profits.Init();
    reliveCf_ = ReliveDataConfig::ParseAll(GlobalConfMgr::Instance().GetReLiveAdd());
    // ReliveCf reads index 0 or 1 without a check, so there must be exactly two records. A missing
    // one gives zeros, and any after the second are dropped.
    reliveCf_.resize(2);
}

void LevelCompontents::InitData() {
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &LevelCompontents::OnPayEnd});
    int furthest = HotelIds::FirstLevel;
    const HotelsConf* previous = nullptr;
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        const int progress = GetChapterProgress(hotel.id);
        ReportUnsoundProgress(hotel.id, progress);
        furthest = std::max(furthest, progress);
        // Opens a hotel with no usable progress when the player has already gone past the required
        // level of the hotel in the row before. With a requirement of 11130, a furthest level of
        // 11131 opens it and 11130 does not. The newly opened hotel does not raise `furthest`, so
        // play resumes at the level reached before.
        if (previous && progress == 0 && furthest > previous->requirement) {
            SaveChapterProgress(hotel.id, HotelIds::MainLevel(hotel.id, 1));
        }
        previous = &hotel;
    }
    SetMainLevel(furthest);
    ChangeCurChapterId(HotelIds::HotelOf(furthest));
    LoadSpurProgress();
}

void LevelCompontents::OnPayEnd(const Args& args) {
    const auto& revives = GlobalConfMgr::Instance().GetMoneyReliveCost();
    // Other payments also arrive here: only a successful one whose second value is in the list of
    // revive costs goes on.
    if (!args.Get<bool>(0) || std::ranges::find(revives, args.Get<int>(1)) == revives.end()) {
        return;
    }
    // What a paid revive leaves beyond its level comes with the purchase, so that a revive delivered after a restart,
    // away from its level, brings it too: the next revive costs more, and the buff's minutes of free use are kept.
    DataUtils::SaveData(PlayerPrefsKey::OneYuanRlive, 1);
    const ReliveDataConfig& offer = ReliveCf(failReason);
    // The offer names a level item, and that row names the real item. If either row is missing, or
    // the item is no timed booster, no minutes are added.
    const LevelItemConf* buff = LevelItemConfMgr::Instance().GetModel(offer.money_use_buff);
    const ItemConf* item = buff ? ItemConfMgr::Instance().GetModel(buff->itemid) : nullptr;
    if (item && item->type == ItemType::TimedBooster) {
        ItemComponent::Instance().AddItemNum(item->id, offer.money_use_buff_time);
    }
}

int LevelCompontents::GetChapterProgress(int hotel) const {
    const int saved = SavedChapterProgress(hotel);
    // An unusable value reads as 0, the same as a hotel that is not open, so callers need to
    // handle only one case.
    return IsSoundProgress(hotel, saved) ? saved : 0;
}

int LevelCompontents::SavedChapterProgress(int hotel) {
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::CHAPTERPROGRESS, hotel, 0);
}

bool LevelCompontents::IsSoundProgress(int hotel, int level) {
    return level == 0 || HotelConfigHepler::Instance().IsMainRoadPosition(hotel, level);
}

bool LevelCompontents::IsSoundSpurProgress(int level) {
    return level <= HotelIds::FirstSpurLevel || HotelConfigHepler::Instance().IsSpurRoadPosition(level);
}

void LevelCompontents::ReportUnsoundProgress(int hotel, int read) {
    // The saved value stays on the disk, for a build whose tables know more levels may yet read it.
    if (const int saved = SavedChapterProgress(hotel); saved != read) {
        ZLogger::LogError(
            "The save's progress {} of hotel {} is no level of that hotel; play goes on from the "
            "furthest level that the tables know",
            saved, hotel);
    }
}

std::map<int, int> LevelCompontents::GetAllChapterProgress() const {
    std::map<int, int> progress;
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        progress[hotel.id] = GetChapterProgress(hotel.id);
    }
    return progress;
}

bool LevelCompontents::IsUnlockChapter(int hotel) const {
    // The first hotel may have nothing saved yet, so it is open whatever its progress.
    return hotel == HotelIds::FirstHotel || GetChapterProgress(hotel) != 0;
}

bool LevelCompontents::IsUnlockLevel(int level) const {
    // Progress is the next level to play, so that level itself counts as unlocked: progress 11104
    // unlocks 11104 but not 11105.
    return GetChapterProgress(HotelIds::HotelOf(level)) >= level;
}

bool LevelCompontents::HotelHasComplate(int level) const {
    // A road has no end marker; its end is the first level number that the tables do not know.
    return !HotelConfigHepler::Instance().HasLevel(level == 0 ? curLevel_ : level);
}

bool LevelCompontents::TargetIsUnLock(TargetTpye target) const {
    return curLevel_ >= GlobalConfMgr::Instance().GetTargetUnlockLevel(static_cast<int>(target));
}

const std::vector<int>& LevelCompontents::GetLevelVictoryRewards() const {
    return HotelConfigHepler::Instance().CurHotel().reward;
}

std::string LevelCompontents::GetLevelResPath() const {
    return fmt::format("Assets/Prefabs/Scenes/Level_{0}/Level_{0}.prefab", curChapter_);
}

int LevelCompontents::GetLevelFailNum() const {
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::LevelFailNum, curChapter_, 0);
}

void LevelCompontents::SaveLevelFailNum(int num) {
    // The same number goes to both keys, so 0 in the last result stands for no loss: two losses
    // plus one more store 3 in each, and a victory stores 0 in each.
    const int losses = num > 0 ? Counts::Add(GetLevelFailNum(), num) : 0;
    DataUtils::SaveData(PlayerPrefsKey::LevelFailNum, curChapter_, losses);
    DataUtils::SaveData(PlayerPrefsKey::LastFightResult, losses);
}

bool LevelCompontents::HasDoubleGold(int gold, int level) {
    // This comes before the list of excluded levels and the daily count, so neither can take the
    // offer away from the lesson.
    if (level == kDoubleGoldLessonLevel) {
        return true;
    }
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    const std::vector<int>& rule = global.GetFightDoubleGoldCondition();
    if (global.CheckNoDoubleGoldLevel(level)) {
        return false;
    }
    const int largeSum = rule[0];
    const int offersPerDay = rule[1];
    const int smallSumChance = rule[2];
    // A small sum depends on chance alone and leaves the daily count untouched. Only large sums
    // use it up.
    if (gold < largeSum) {
        return Random::Level().Range(0, kDoubleGoldChanceScale) <= smallSumChance;
    }
    const int offers = DoubleGoldOffersToday();
    if (offers >= offersPerDay) {
        return false;
    }
    // The offer is counted when it is made, whether or not the player takes it. With 3 a day,
    // large sums store 1, 2 and 3, and the fourth is refused.
    CountDoubleGoldOffer(offers + 1);
    return true;
}

const ReliveDataConfig& LevelCompontents::ReliveCf(FailCondition reason) const {
    // The order of the records in the global parameters matters: the second is for condition
    // failures, the first for all other reasons.
    return reliveCf_[IsConditionFailure(reason) ? 1 : 0];
}

bool LevelCompontents::TryStartLevel() {
    const ItemComponent& inventory = ItemComponent::Instance();
    // Unlimited energy lets a level start at 0 energy. Nothing is spent here; this is only the
    // check.
    if (inventory.Energy() <= 0 && !inventory.UnlimitedEnergyMode()) {
        WindowMgr::Instance().OpenWin(WinName::RecovErenergy);
        return false;
    }
    // Past the end of the road there is no level to start, so this refuses without opening a
    // window.
    return !HotelHasComplate();
}

void LevelCompontents::StartFight() {
    SetCurLevel(curLevel_);
    ResetCounters();
    DataCollectMgr::Instance().CollectLevelData(LevelReport::Start, 0);
    if (isSpurLevel_) {
        StartSpurAttempt();
    }
}

void LevelCompontents::OnVictory() {
    // This has to be set before the result is left, because OnSpureLevelVictoryEixt carries on to
    // the next hotel only after a victory.
    isVictory = true;
    if (isSpurLevel_) {
        OnSpurVictory();
    } else {
        OnMainVictory();
    }
}

void LevelCompontents::OnMainVictory() {
    // SetMainLevel moves `curLevel_` on below, so the level won is kept for the comparison with
    // the hotel's requirement.
    const int won = curLevel_;
    // The pass's points and the progress gift go by the level just won, and by the failures at it.
    BattlePassCompontent::Instance().UpdateScore();
    SaveLevelFailNum(0);
    PassLevelRewardCompontent::Instance().OnPassLevel();
    SetMainLevel(won + 1);
    SaveChapterProgress(curChapter_, curLevel_);
    // The progress saved just above is now one past the requirement, which is what
    // IsUnlockSpurLevel asks for. With a requirement of 11130, winning 11130 saves 11131 and opens
    // the next hotel.
    if (won == HotelConfigHepler::Instance().CurHotel().requirement) {
        OpenNextHotel();
        GlobCompontents::Instance().OweHotelUnlock(curChapter_);
        AdvanceFinishedSpurRoad();
    }
    WinStreakComponent::Instance().OnLevelVictory();
    BattlePassCompontent::Instance().UpdateData();
    ComeBackCompontent::Instance().OnPassLevel();
    LeagueCompontent& league = LeagueCompontent::Instance();
    league.AddScore(TargetTpye::Like, LikeCount());
    league.AddScore(TargetTpye::Smile, SmileCount());
    league.AddScore(TargetTpye::MatchKey, MatchkeyCount());
}

void LevelCompontents::OpenNextHotel() {
    const int next = curChapter_ + 1;
    const int firstLevel = HotelIds::MainLevel(next, 1);
    // Progress of 0 or at the first level may be written, but anything further is kept, so winning
    // the required level again cannot throw the next hotel back. After the last hotel nothing is
    // saved.
    if (HotelConfigHepler::Instance().HasHotel(next) && GetChapterProgress(next) <= firstLevel) {
        SaveChapterProgress(next, firstLevel);
    }
}

void LevelCompontents::SetCurLevel(int level) {
    // The level and its configuration change together here; setting `curLevel_` alone would leave
    // `curConf` on the old level.
    curLevel_ = level;
    curConf = HotelConfigHepler::Instance().GetLevelConf(level);
}

void LevelCompontents::SetMainLevel(int level) {
    SetCurLevel(level);
    curMainLevel_ = level;
    // The maximum only rises, so going back to an earlier hotel lowers the current level but not
    // the furthest one reported.
    curMaxLevel_ = std::max(curMaxLevel_, level);
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::StageId);
    DataCollectMgr::Instance().SetUserProperties({{"max_stage", curMaxLevel_}});
}

void LevelCompontents::SaveChapterProgress(int hotel, int level) {
    DataUtils::SaveData(PlayerPrefsKey::CHAPTERPROGRESS, hotel, level);
}

}  // namespace bellhop
