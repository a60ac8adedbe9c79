// The spur road: side levels that run on from hotel to hotel, in groups of five.

#include <algorithm>

#include "framework/core/ZLogger.h"
#include "framework/save/DataUtils.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/guide/GuideCompontent.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

// The level at which the tutorial leads onto the spur road; EnterSpurRoad restarts the road only
// from here.
constexpr int kSpurLessonLevel = 12119;

}  // namespace

bool LevelCompontents::IsUnlockSpurLevel(int hotel) const {
    const int progress = GetChapterProgress(hotel);
    const HotelsConf* row = progress > 0 ? HotelsConfMgr::Instance().GetModel(hotel) : nullptr;
    // Progress must be past the requirement, not at it: with a requirement of 11130, 11130 is
    // still to be won and 11131 opens the road. The hotel must also have a first spur level, as
    // not every hotel need have one.
    return row && progress > row->requirement && !HotelHasComplate(HotelIds::SpurLevel(hotel, 1)) &&
           FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::SpurLevel);
}

void LevelCompontents::UnLockSpurLevel() {
    const int next = HotelIds::HotelOf(curSpurLevel_) + 1;
    // The road moves only when it stands past its hotel's last spur level, and by one hotel per
    // call.
    if (HotelHasComplate(curSpurLevel_) && IsUnlockSpurLevel(next)) {
        SaveSpurProgress(HotelIds::SpurLevel(next, 1));
    }
}

void LevelCompontents::AdvanceFinishedSpurRoad() {
    const int next = HotelIds::HotelOf(curSpurLevel_) + 1;
    // Counts the hotels from the first up to `next`, both included: if `next` directly follows the
    // first hotel this is 2, so two hotels must have spur levels. Unlike UnLockSpurLevel, this
    // does not ask whether the spur feature is open.
    const int spurHotelsUpToNext = next - HotelIds::FirstHotel + 1;
    if (HotelHasComplate(curSpurLevel_) && next <= curChapter_ &&
        HotelConfigHepler::Instance().GetSpurHotelCount() >= spurHotelsUpToNext) {
        SaveSpurProgress(HotelIds::SpurLevel(next, 1));
    }
}

void LevelCompontents::ChangeSpurLevel(bool go) {
    if (go) {
        EnterSpurRoad();
    } else {
        LeaveSpurRoad();
    }
}

void LevelCompontents::EnterSpurRoad() {
    // The lesson on the spur road starts it from its beginning.
    if (GuideCompontent::Instance().Guideing() && curLevel_ == kSpurLessonLevel &&
        curSpurLevel_ > HotelIds::FirstSpurLevel) {
        SaveSpurProgress(HotelIds::FirstSpurLevel);
    }
    // Taken before the road flag changes, so that a failed load puts the player back on the main
    // road.
    const Position previous = CurPosition();
    isSpurLevel_ = true;
    // This may move the road to the next hotel, so it has to come before the spur hotel is worked
    // out.
    UnLockSpurLevel();
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::HotelChanged;

    const int spurHotel = HotelIds::HotelOf(curSpurLevel_);
    if (spurHotel == curChapter_) {
        SetCurLevel(curSpurLevel_);
        WindowMgr::Instance().OpenWin(WinName::SpurLevel);
        DataCollectMgr::Instance().CollectWin(WinStatus::SelfOpen, WinName::SpurLevel);
    } else {
        WindowMgr::Instance().OpenWin(WinName::ChapterChange, {"maintospur"});
        SwitchHotel(spurHotel, /*spur=*/true, /*go=*/true, previous);
    }
}

void LevelCompontents::LeaveSpurRoad() {
    const Position previous = CurPosition();
    isSpurLevel_ = false;

    const int mainHotel = HotelIds::HotelOf(curMainLevel_);
    if (mainHotel == curChapter_) {
        SetCurLevel(curMainLevel_);
        WindowMgr::Instance().OpenWin(WinName::Main);
    } else {
        WindowMgr::Instance().OpenWin(WinName::ChapterChange, {"spurtomain"});
        // With `spur` set and `go` not, SwitchHotel returns to the remembered main level instead
        // of reading the hotel's saved progress again.
        SwitchHotel(mainHotel, /*spur=*/true, /*go=*/false, previous);
    }
    DataUtils::SaveChangedToServer();
}

void LevelCompontents::StartSpurAttempt() {
    // The video covers one attempt only.
    spurLevelBack = false;
    // The saved road steps back while the attempt runs, so that closing the game is no way to avoid a loss.
    if (!HotelIds::OpensSpurGroup(curLevel_)) {
        // Only the saved road and `curSpurLevel_` step back; `curLevel_` stays on the level being
        // played. An attempt at a group's third level saves the second, and a victory then saves
        // the fourth. The first level of a group never steps back.
        SaveSpurProgress(curLevel_ - 1);
    }
}

void LevelCompontents::OnSpurVictory() {
    if (HotelIds::ClosesSpurGroup(curLevel_)) {
        // This must come before the level moves on, as the debt is the number of the level that
        // closed the group.
        DataUtils::SaveData(PlayerPrefsKey::SpurRewardOwed, curLevel_);
    }
    // Counts on from `curLevel_`, because `curSpurLevel_` may have stepped back when the attempt
    // began.
    SetCurLevel(curLevel_ + 1);
    SaveSpurProgress(curLevel_);
}

void LevelCompontents::OnSpureLevelFail() {
    if (!HotelIds::OpensSpurGroup(curLevel_) && !spurLevelBack) {
        SetCurLevel(curLevel_ - 1);
    }
    // Saved even when the level is kept: after a video, this undoes the step back made at the
    // start of the attempt.
    SaveSpurProgress(curLevel_);
}

void LevelCompontents::OnSpureLevelVictoryEixt() {
    const int next = curChapter_ + 1;
    if (isVictory && HotelHasComplate(curSpurLevel_) && IsUnlockSpurLevel(next)) {
        // Unlike UnLockSpurLevel, this moves the current level as well as the saved road;
        // `curChapter_` stays as it is.
        SetCurLevel(HotelIds::SpurLevel(next, 1));
        SaveSpurProgress(curLevel_);
    }
}

int LevelCompontents::OwedSpurReward() const {
    return DataUtils::GetIntData(PlayerPrefsKey::SpurRewardOwed);
}

void LevelCompontents::SettleSpurReward() {
    DataUtils::SaveData(PlayerPrefsKey::SpurRewardOwed, 0);
}

void LevelCompontents::LoadSpurProgress() {
    int saved = DataUtils::GetIntData(PlayerPrefsKey::SpurLevel, 0);
    if (!IsSoundSpurProgress(saved)) {
        ZLogger::LogError("The save's spur level {} is no level of the spur road; the road starts again", saved);
        // Only the value in memory is replaced; the save keeps the old one until the road is next
        // saved.
        saved = HotelIds::FirstSpurLevel;
    }
    SetCurSpurlevel(std::max(saved, HotelIds::FirstSpurLevel));
    UnLockSpurLevel();
}

void LevelCompontents::SetCurSpurlevel(int level) {
    curSpurLevel_ = level;
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::SpurStageId);
    DataCollectMgr::Instance().SetUserProperties({{"bl_max_stage", level}});
}

void LevelCompontents::SaveSpurProgress(int level) {
    SetCurSpurlevel(level);
    DataUtils::SaveData(PlayerPrefsKey::SpurLevel, level);
}

}  // namespace bellhop
