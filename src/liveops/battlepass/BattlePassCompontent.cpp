// The course of a season: loading, starting, scoring and ending.
#include "liveops/battlepass/BattlePassCompontent.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/guide/GuideCompontent.h"
#include "level/config/HotelConfigHepler.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/battlepass/BattlePassConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace Text {
constexpr int GoldTrackNotOnSale = 10726;
}  // namespace Text

namespace {

/// A player who loads an ended season at this level waits a whole season's length for the next.
constexpr int kSeasonPostponingLevel = 11118;
/// Far beyond what can be earned; it keeps a damaged save from asking for endless claim lists.
constexpr int kLargestSavedNumber = 100'000;

/// The entries of a record of points.
enum ScoreEntry { kBaseScore, kLeastScore, kLossPerFailure };

bool PassIsUnlocked() {
    return FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::BattlePass);
}

// OpenMain closes the main window, so the end of a season may call it only when no guide or popup
// would be cut off.
bool HubIsIdle() {
    const WindowMgr& windows = WindowMgr::Instance();
    return !GuideCompontent::Instance().Guideing() && windows.HasShow(WinName::Main) && !windows.PopPanelHasChildShow();
}

}  // namespace

// The order matters: the saved season is loaded, then resumed or found ended, and only then may
// UpdateData start the next. While the pass is locked nothing is loaded and the fields keep their
// defaults.
void BattlePassCompontent::InitData() {
    // Registered ahead of the unlock check, so payment results are heard even when the rest is
    // skipped.
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &BattlePassCompontent::OnBuySuceess});
    if (!PassIsUnlocked()) {
        return;
    }
    LoadSeason();
    if (curConf_) {
        ResumeSeason();
    }
    ItemComponent& inventory = ItemComponent::Instance();
    // A buyer whose season still runs gets the privilege back if none is left; DuceItem takes it
    // away at the end.
    if (openStatus_ && hasBuy_ && inventory.GetItemNum(ItemId::FastDelivery) == 0) {
        inventory.AddItemNum(ItemId::FastDelivery, 1);
    }
    UpdateData();
    // Brings loaded claim lists up to the loaded level, in case the save holds fewer entries.
    if (openStatus_) {
        FixedLv();
    }
}

void BattlePassCompontent::LoadSeason() {
    // A season that the table no longer has makes way for a new one.
    const int season = DataUtils::GetIntData(PlayerPrefsKey::BattlePassId);
    curConf_ = season > 0 ? BattlePassConfMgr::Instance().GetModel(season) : nullptr;
    // With 0 here UpdateData asks for no interval since an earlier season.
    activityId_ = curConf_ ? season : 0;
    curScore_ = std::clamp(DataUtils::GetIntData(PlayerPrefsKey::BattlePassScore), 0, kLargestSavedNumber);
    // A level beyond the highest, which older builds took from the cloud, is brought down so that the claim lists fit.
    curLv_ = DataUtils::GetIntDataWithin(PlayerPrefsKey::BattlePassLv, 0, kHighestLevel);
    hasBuy_ = DataUtils::GetIntData(PlayerPrefsKey::BattlePassHasBuy) == 1;
    lastShowLv = curLv_;
    freeRecevedLv_.Load();
    goldRecevedLv_.Load();
}

// Needs curConf_. A season whose saved end can't be read gets its full length again from now. One
// that is already over stays closed, with its level and claim lists kept so that the rewards can
// still be collected.
void BattlePassCompontent::ResumeSeason() {
    if (const auto end = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::BattlePassEndTime))) {
        endTime_ = *end;
    } else {
        ZLogger::LogError("通行证结束时间缺失");
        SetEndTime(curConf_->continuetime);
    }
    if (endTime_ > TimeUtils::GetCurrentTime()) {
        Run();
        return;
    }
    // Moves the end without running the season. UpdateData counts `lastinterval` from that end, so
    // with a `continuetime` of 30 and an interval of 2 the next season starts more than 32 days
    // from now.
    if (LevelCompontents::Instance().CurLevel() == kSeasonPostponingLevel) {
        SetEndTime(curConf_->continuetime);
    }
    DuceItem();
}

void BattlePassCompontent::UpdateData() {
    // Start clears the claim lists, so a new season has to wait until the old rewards are
    // collected.
    if (openStatus_ || !PassIsUnlocked() || HasRewards()) {
        return;
    }
    const DateTime now = TimeUtils::GetCurrentTime();
    for (const BattlePassConf& row : BattlePassConfMgr::Instance().GetAllModel()) {
        // Variant rows are passed over because Start finds the variant itself through GetModel.
        // The last season's own row is excluded, so a season never directly follows itself.
        const bool eligible = !row.IsVariant() && row.id != activityId_ && row.MayStartIn(now.Month());
        // The interval has to be exceeded: with an end on the 10th at noon and an interval of 3,
        // the start is possible after noon on the 13th. The first row that fits wins, in table
        // order.
        if (eligible && (activityId_ == 0 || now.AddDays(-row.lastinterval) > endTime_)) {
            Start(row);
            return;
        }
    }
}

// Resets everything a season accumulates, in memory and in the save. FixedLv comes after the new
// level and the emptied lists, and after curConf_, from which it reads the number of free levels;
// it makes the rewards of level 0 available at once.
void BattlePassCompontent::Start(const BattlePassConf& row) {
    activityId_ = row.key();
    DataUtils::SaveData(PlayerPrefsKey::BattlePassId, activityId_);
    const BattlePassConf* variant = BattlePassConfMgr::Instance().GetModel(activityId_);
    // The variant decides the rewards, while the length below is taken from the base row.
    curConf_ = variant ? variant : &row;
    SetEndTime(row.continuetime);
    SetCurLv(0);
    SetCurScore(0);
    SetHasBuy(false);
    lastShowLv = 0;
    freeRecevedLv_.Clear();
    goldRecevedLv_.Clear();
    FixedLv();
    Run();
}

void BattlePassCompontent::Run() {
    openStatus_ = true;
    AddStatusTimer();
}

void BattlePassCompontent::AddStatusTimer() {
    // One timer of many days would fall behind the clock whenever the game is suspended.
    statusTimer_.Reset();
    statusTimer_ = TimerMgr::Instance().AddLoopTimer(1, {this, &BattlePassCompontent::OnOpenTimeEnd}, false,
                                                     TimerData::kEndless, /*byScale=*/false);
}

// Compares with the clock at each tick and does nothing until the end is reached. GetOverTime has
// to be asked before openStatus_ is cleared, since it gives 0 for a closed season.
void BattlePassCompontent::OnOpenTimeEnd() {
    if (GetOverTime() > 0) {
        return;
    }
    statusTimer_.Reset();
    // Cleared before UpdateData, which returns at once while a season is open.
    openStatus_ = false;
    DuceItem();
    if (!HasRewards()) {
        // This may start the next season immediately, so listeners of the event below can already
        // find a new one running.
        UpdateData();
    } else if (HubIsIdle()) {
        // If the hub is busy the rewards simply stay waiting, and AutoOpenWin can offer them
        // later.
        OpenMain();
    }
    EvtManager::Instance().DispatchEvent(EvtName::ActivityClose, {FunctionOpenType::BattlePass});
}

float BattlePassCompontent::GetOverTime() const {
    return openStatus_ ? TimeUtils::GetDifferenceOfSeconds(endTime_, TimeUtils::GetCurrentTime()) : 0;
}

// Levels beyond the list need as much as its last entry: with 10, 20 and 30, level 5 needs 30.
int BattlePassCompontent::GetCurLvScore() const {
    const std::vector<int>& needed = GlobalConfMgr::Instance().GetBattlePassLvScore();
    return needed[std::min<std::size_t>(curLv_, needed.size() - 1)];
}

int BattlePassCompontent::GetAddScore() const {
    const LevelCompontents& progress = LevelCompontents::Instance();
    const LevelConf* level = HotelConfigHepler::Instance().GetLevelConf(progress.CurLevel());
    if (!level) {
        return 0;
    }
    // Modes count from 1 and the score records from 0.
    const std::vector<int>& score = GlobalConfMgr::Instance().GetBattlePassScore(level->mode - 1);
    if (hasBuy_) {
        return score[kBaseScore];
    }
    // Failures cost points only without the gold track, and never below the least score. With a
    // base of 10, a least score of 4 and a loss of 2, two failures leave 6 points and five leave
    // 4.
    const int loss = Counts::Times(progress.GetLevelFailNum(), score[kLossPerFailure]);
    return std::max(score[kLeastScore], Counts::Less(score[kBaseScore], loss));
}

void BattlePassCompontent::UpdateScore() {
    // Reset first, so that the hub button can't replay the points of an earlier victory.
    lastAddScore_ = 0;
    if (!openStatus_) {
        return;
    }
    lastAddScore_ = GetAddScore();
    SetCurScore(Counts::Add(curScore_, lastAddScore_));
    // One level at most; a surplus waits for the next victory.
    if (curScore_ >= GetCurLvScore()) {
        // The points are taken off before the level rises, because GetCurLvScore depends on the
        // level. With 8 points, a gain of 7 and 10 needed, 5 remain.
        SetCurScore(curScore_ - GetCurLvScore());
        AddLv(1);
    }
}

void BattlePassCompontent::AddLv(int levels) {
    // Stops at the highest level: three levels below it, a pack of 10 adds 3. LoadSeason keeps the
    // saved level within the same limit, so the upper bound here can't be negative.
    SetCurLv(curLv_ + std::clamp(levels, 0, kHighestLevel - curLv_));
    FixedLv();
    DataCollectMgr::Instance().CollectStats(DataCollectKey::PassLevelUp,
                                            {{"pass_id", std::to_string(activityId_)},
                                             {"after_level", curLv_},
                                             {"is_gold", hasBuy_},
                                             {"left_days", endTime_.DaysSince(TimeUtils::GetCurrentTime())},
                                             {"pass_reward", curScore_}});
}

// Gold entries are made whether or not the track is bought, so a later purchase also opens the
// levels already passed. At level 12 with 10 free levels, the free list has 10 entries and the
// gold list 13.
void BattlePassCompontent::FixedLv() {
    freeRecevedLv_.GrowTo(std::min(curLv_ + 1, FreeLevelCount()));
    goldRecevedLv_.GrowTo(curLv_ + 1);
}

void BattlePassCompontent::SetEndTime(int daysFromNow) {
    endTime_ = TimeUtils::GetCurrentTime().AddDays(daysFromNow);
    // Saved as a date, not as a remaining time, so the season goes on running while the game is
    // closed.
    DataUtils::SaveData(PlayerPrefsKey::BattlePassEndTime, TimeUtils::DateTimeToString(endTime_));
}

// Like the two setters below, it changes field and save together; a value written to the field
// alone would be lost at the next load.
void BattlePassCompontent::SetCurLv(int lv) {
    curLv_ = lv;
    DataUtils::SaveData(PlayerPrefsKey::BattlePassLv, lv);
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::PassLevel);
}

void BattlePassCompontent::SetCurScore(int score) {
    curScore_ = score;
    DataUtils::SaveData(PlayerPrefsKey::BattlePassScore, score);
}

void BattlePassCompontent::SetHasBuy(bool bought) {
    hasBuy_ = bought;
    DataUtils::SaveData(PlayerPrefsKey::BattlePassHasBuy, bought ? 1 : 0);
}

// Each season has its own prefab: the child "X" in season 3 gives
// "Assets/Prefabs/Windows/X3.prefab".
std::string BattlePassCompontent::GetChildWinName(std::string_view child) const {
    return fmt::format("Assets/Prefabs/Windows/{}{}.prefab", child, activityId_);
}

void BattlePassCompontent::OpenMain() {
    WindowMgr::Instance().CloseWin(WinName::Main);
    WindowMgr::Instance().OpenWin(WinName::BattlePass);
}

bool BattlePassCompontent::OpenGold() {
    if (GameStartConfigs::Instance().IsShenHe()) {
        UIUtils::ShowPopAlert(Text::GoldTrackNotOnSale);
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::BattlePassGold);
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfOpen, WinName::BattlePassGold);
    return true;
}

bool BattlePassCompontent::AutoOpenWin() {
    // A running season never opens by itself, even with rewards waiting.
    if (openStatus_ || !HasRewards()) {
        return false;
    }
    OpenMain();
    return true;
}

}  // namespace bellhop
