#pragma once

#include <string_view>

#include "framework/core/Singleton.h"
#include "liveops/comeback/ComeBackConf.h"

namespace bellhop {

struct GiftPackConf;

/// The two rewards of the event. The numbers are saved, and are also the bits of its status.
enum class ComeBackReward { Challenge = 1, Gift = 2 };

/// The event for a player who has been away: a challenge of a few levels, a gift for one who was stuck, or both.
class ComeBackCompontent : public Singleton<ComeBackCompontent> {
public:
    /// Judges the absence, so it runs before the time of this start is saved.
    void InitData();

    /// Whether any reward, or that one, is still to be had.
    bool IsOpen() const { return comeBackStatus_ != 0; }
    bool Offers(ComeBackReward reward) const { return (comeBackStatus_ & static_cast<int>(reward)) != 0; }
    /// Null while the event is locked.
    const GiftPackConf* Pack(ComeBackReward reward) const;

    int CurPassLevelNum() const { return curPassLevelNum_; }
    int TotalPassLevelNum() const { return conf_.totalPassLevelNum; }
    bool ChallengeWon() const { return curPassLevelNum_ >= conf_.totalPassLevelNum; }
    /// Whether the challenge's reward is waiting.
    bool HasReward() const;

    /// A main level was won.
    void OnPassLevel();
    /// Grants and shows a reward that is on offer. Whether the challenge has been won is the caller's to ask.
    void OnReceved(ComeBackReward reward);

    /// The step of the windows that open by themselves, for both of the event's windows.
    bool AutoOpenWin(std::string_view winname);

private:
    void Begin(int status, std::string_view reportedAs);
    void SetStatus(int status);
    void SetPassLevelNum(int levels);

    int comeBackStatus_ = 0;
    int curPassLevelNum_ = 0;
    ComeBackConf conf_;
};

}  // namespace bellhop
