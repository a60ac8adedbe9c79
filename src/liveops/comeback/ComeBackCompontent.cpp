/*
 * Decides at the start of the game whether the come-back event begins, then keeps its status,
 * level count and received marks in the save. InitData restores what was saved and calls Begin if
 * the absence was long enough. From then on OnPassLevel feeds the challenge's count, OnReceved
 * takes each reward off the status, and AutoOpenWin chooses the window to open. Status and count
 * change through their setters, which keep memory and save in step.
 */
#include "liveops/comeback/ComeBackCompontent.h"

#include <algorithm>
#include <string>

#include "framework/core/Counts.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "hub/state/GlobCompontents.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kChallengeBit = static_cast<int>(ComeBackReward::Challenge);
constexpr int kGiftBit = static_cast<int>(ComeBackReward::Gift);

bool IsReceved(ComeBackReward reward) {
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::ComeBackRecievdStatus, static_cast<int>(reward)) == 1;
}

void SetReceved(ComeBackReward reward, bool received) {
    DataUtils::SaveData(PlayerPrefsKey::ComeBackRecievdStatus, static_cast<int>(reward), received ? 1 : 0);
}

}  // namespace

void ComeBackCompontent::InitData() {
    const std::optional<ComeBackConf> conf = ComeBackConf::Read();
    const std::string leftAt = DataUtils::GetStringData(PlayerPrefsKey::LastOfflineTime);
    // The player must be past the limit: with a limit of 20, level 20 is still locked and 21 is
    // not. A locked event also loses whatever status was saved.
    if (!conf || conf->limit >= LevelCompontents::Instance().CurMaxLevel() || leftAt.empty()) {
        SetStatus(0);
        return;
    }
    conf_ = *conf;
    // The mask drops stray bits from the save, since IsOpen takes any nonzero status for an open
    // event.
    comeBackStatus_ = DataUtils::GetIntData(PlayerPrefsKey::ComeBackStatus) & (kChallengeBit | kGiftBit);
    curPassLevelNum_ = std::max(DataUtils::GetIntData(PlayerPrefsKey::ComeBackPassLevelNum), 0);

    const double hours = (TimeUtils::GetCurrentTime() - TimeUtils::StringToDateTime(leftAt)) / kSecondsPerHour;
    const bool wasStuck = DataUtils::GetIntData(PlayerPrefsKey::LastFightResult) > 0;
    // With giftHours 24 and challengeHours 72, say, 80 hours away starts both rewards for a stuck
    // player and the challenge alone for another. 30 hours starts just the gift, and only for a
    // stuck player. Exactly 72 is enough for the challenge, exactly 24 is not for the gift. If no
    // branch is taken, the event restored above simply goes on.
    if (hours >= conf_.challengeHours && wasStuck) {
        Begin(kChallengeBit | kGiftBit, "挑战和礼包");
    } else if (hours >= conf_.challengeHours) {
        Begin(kChallengeBit, "挑战");
    } else if (hours > conf_.giftHours && wasStuck) {
        Begin(kGiftBit, "礼包");
    }
}

// Replaces an event that is still running: its status is overwritten, its count starts again from
// 0, and both rewards can be received anew.
void ComeBackCompontent::Begin(int status, std::string_view reportedAs) {
    SetStatus(status);
    SetPassLevelNum(0);
    SetReceved(ComeBackReward::Challenge, false);
    SetReceved(ComeBackReward::Gift, false);
    DataCollectMgr::Instance().CollectStats(DataCollectKey::ComeBack,
                                            {{"comeback_challenge", std::string(reportedAs)}});
}

const GiftPackConf* ComeBackCompontent::Pack(ComeBackReward reward) const {
    return GiftPackConfMgr::Instance().GetModel(reward == ComeBackReward::Gift ? conf_.comeBackGiftId
                                                                               : conf_.passLevelGiftId);
}

bool ComeBackCompontent::HasReward() const {
    return Offers(ComeBackReward::Challenge) && ChallengeWon() && !IsReceved(ComeBackReward::Challenge);
}

void ComeBackCompontent::OnPassLevel() {
    // Wins count only while the challenge is on offer, so levels won with just the gift open leave
    // the count alone.
    if (Offers(ComeBackReward::Challenge)) {
        SetPassLevelNum(Counts::Add(curPassLevelNum_, 1));
    }
}

void ComeBackCompontent::OnReceved(ComeBackReward reward) {
    const bool duringChallenge = Offers(ComeBackReward::Challenge);
    if (duringChallenge) {
        DataCollectMgr::Instance().CollectStats(DataCollectKey::FinishComeBackChallenge);
    }
    // A reward that has been taken is no longer on offer, so a second call stops here and grants
    // nothing.
    if (!Offers(reward)) {
        return;
    }
    // Off the status in any case, or a save that disagrees with itself would offer it for ever.
    SetStatus(comeBackStatus_ & ~static_cast<int>(reward));
    // The received mark has to be read before the next line sets it, or no pack would ever be
    // granted. A reward already marked gets a null pack and is only taken off the status.
    const GiftPackConf* pack = IsReceved(reward) ? nullptr : Pack(reward);
    SetReceved(reward, true);
    if (pack) {
        const std::string_view reason = duringChallenge ? "回归挑战" : "回归奖励";
        pack->Award(reason, reason);
    }
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::ComeBack);
}

// The challenge's window opens once a day, while the gift's opens at every turn until the gift is
// taken. When the challenge has had its turn today, its step falls through to the gift. The result
// tells whether a window was opened.
bool ComeBackCompontent::AutoOpenWin(std::string_view winname) {
    GlobCompontents& marks = GlobCompontents::Instance();
    const bool challengeTurn = winname == WinName::ComeBackPassLevel;
    if (challengeTurn && !Offers(ComeBackReward::Challenge)) {
        return false;
    }
    if (challengeTurn && !marks.CheckTodayComplate(winname)) {
        WindowMgr::Instance().OpenWin(winname);
        marks.SaveTodayComplateTime(winname);
        return true;
    }
    if (!Offers(ComeBackReward::Gift)) {
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::ComeBackReward);
    return true;
}

void ComeBackCompontent::SetStatus(int status) {
    comeBackStatus_ = status;
    DataUtils::SaveData(PlayerPrefsKey::ComeBackStatus, status);
}

void ComeBackCompontent::SetPassLevelNum(int levels) {
    curPassLevelNum_ = levels;
    DataUtils::SaveData(PlayerPrefsKey::ComeBackPassLevelNum, levels);
}

}  // namespace bellhop
