#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "level/config/HotelIds.h"
#include "level/progress/HotelProfits.h"
#include "level/progress/ReliveDataConfig.h"
#include "level/progress/RunningLevel.h"

namespace bellhop {

class Args;

/// The player's way through the hotels: which are open, how far each road has come, and which level is played next.
/// The numbers of that level are in the base class.
class LevelCompontents : public Singleton<LevelCompontents>, public RunningLevel {
public:
    void Init() override;

    /// Loads the progress and makes the furthest level the current one.
    void InitData();
    void FixedUpdate() override { profits.FixedUpdate(); }

    /// The hotel that is shown and played.
    int CurChapter() const { return curChapter_; }

    /// The level that the next play starts, on either road.
    int CurLevel() const { return curLevel_; }

    /// The main level to come back to from the spur road.
    int CurMainLevel() const { return curMainLevel_; }

    /// The furthest main level reached in any hotel.
    int CurMaxLevel() const { return curMaxLevel_; }

    /// The number shown for the current main level.
    int TempLevel() const { return HotelIds::MainNumber(curLevel_); }

    /// The next main level to play in a hotel; 0 when nothing is saved for it, or what is saved is no level of it.
    int GetChapterProgress(int hotel) const;
    /// Whether a hotel's saved progress can be true: 0 for a hotel not open, or a place on its main road.
    static bool IsSoundProgress(int hotel, int level);
    /// Whether the saved spur road can be true: a place on it, or anything below its start, which reads as its start.
    static bool IsSoundSpurProgress(int level);
    std::map<int, int> GetAllChapterProgress() const;
    bool IsUnlockChapter(int hotel) const;
    bool IsUnlockLevel(int level) const;

    /// Whether `level` lies past the end of its road. 0 stands for the current level.
    bool HotelHasComplate(int level = 0) const;

    /// Whether guests give likes, smiles or matched keys yet.
    bool TargetIsUnLock(TargetTpye target) const;

    /// The current hotel's bonus rates for the result window.
    const std::vector<int>& GetLevelVictoryRewards() const;

    /// The address of the current hotel's prefab.
    std::string GetLevelResPath() const;

    /// Losses in the current hotel since its last victory.
    int GetLevelFailNum() const;

    /// Adds to that count; 0 or less clears it.
    void SaveLevelFailNum(int num);

    /// Whether the result window offers to double the gold. An offer may use up one of the day's.
    bool HasDoubleGold(int gold, int level);

    /// What a revive gives after that failure.
    const ReliveDataConfig& ReliveCf(FailCondition reason) const;

    /// Whether the current level can start. Offers energy when that is what is missing.
    bool TryStartLevel();

    /// Prepares an attempt at the current level.
    void StartFight();

    /// Moves the current road on by one level.
    void OnVictory();

    /// Loads another hotel, at its main level or, with `spur`, at the level of the road being entered (`go`: the spur
    /// road). False for the current hotel and for an unknown one.
    bool ChangeHotel(int hotel, bool spur = false, bool go = false);

    /// Changes the current hotel without loading it, while the chapter map is browsed.
    void ChangeCurChapterId(int hotel);

    /// Jumps to a level in a test build. Both numbers count from 1.
    void GmSkipLevel(int hotelNumber, int levelNumber);

    /// Whether the spur road is being played.
    bool IsSpurLevel() const { return isSpurLevel_; }

    /// The next level of the spur road, and the number shown for it.
    int CurSpurlevel() const { return curSpurLevel_; }
    int TempSpurLevel() const { return HotelIds::SpurNumber(curSpurLevel_); }

    /// Whether a hotel's spur road is open.
    bool IsUnlockSpurLevel(int hotel) const;

    /// Moves a finished spur road on to the next hotel's, if that is open.
    void UnLockSpurLevel();

    /// Switches to the spur road, or back to the main road.
    void ChangeSpurLevel(bool go);
    void OnSpureLevelFail();

    /// Carries on in the next hotel when the level just won was the last of this hotel's spur road.
    void OnSpureLevelVictoryEixt();

    /// The spur level that closed a group and whose reward pack the spur map is still to pay, or 0. The debt is saved
    /// with the victory, so that a kill before the map shows cannot lose it.
    int OwedSpurReward() const;
    void SettleSpurReward();

    /// The player has watched a video so that losing this attempt does not take the spur road back.
    bool spurLevelBack = false;

    HotelProfits profits;

private:
    static int SavedChapterProgress(int hotel);
    static void ReportUnsoundProgress(int hotel, int read);

    /// Where the player stands; enough to go back there.
    struct Position {
        int hotel = 0;
        int level = 0;
        int mainLevel = 0;
        bool onSpurRoad = false;
    };

    void SetCurLevel(int level);
    void SetMainLevel(int level);
    void OnPayEnd(const Args& args);
    void SaveChapterProgress(int hotel, int level);
    void OnMainVictory();
    void OpenNextHotel();

    Position CurPosition() const { return {curChapter_, curLevel_, curMainLevel_, isSpurLevel_}; }
    bool SwitchHotel(int hotel, bool spur, bool go, Position previous);
    void LeaveHotelFor(int hotel);
    void LoadHotel(Position previous);

    void LoadSpurProgress();
    void SetCurSpurlevel(int level);
    void SaveSpurProgress(int level);
    void EnterSpurRoad();
    void LeaveSpurRoad();
    void StartSpurAttempt();
    void OnSpurVictory();
    void AdvanceFinishedSpurRoad();

    int curChapter_ = HotelIds::FirstHotel;
    int curLevel_ = HotelIds::FirstLevel;
    int curMainLevel_ = HotelIds::FirstLevel;
    int curMaxLevel_ = HotelIds::FirstLevel;
    int curSpurLevel_ = HotelIds::FirstSpurLevel;
    bool isSpurLevel_ = false;
    std::vector<ReliveDataConfig> reliveCf_;
};

}  // namespace bellhop
