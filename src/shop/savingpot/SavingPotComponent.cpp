/*
 * Runs a cycle of timed pots: each is open for its life time, then a random gap follows, and the
 * diamonds it collects are paid out by a store purchase. InitData loads the saved state and
 * StartSavingPot picks the phase that the clock is in; from then on OnPotEnded and OnNextPotDue
 * take turns, each setting up the wait for the other. AddDiamon fills the pot up to its cap, and
 * OnPayEnd, reached by event, pays it out. The times, the count and the bought flag are saved as
 * they change, while the open flag is worked out from the times.
 */
#include "shop/savingpot/SavingPotComponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ShopTexts.h"
#include "shop/store/StoreConf.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/items/ItemList.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void SavingPotComponent::InitData() {
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &SavingPotComponent::OnPayEnd});
    // An empty end time means that there has been no pot yet, so it stays empty, whereas a missing
    // next time becomes a default DateTime.
    endTime_ = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::SavingPotEndTime));
    nextTime_ = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::SavingPotNextTime)).value_or(DateTime());
    saveDiamonNum_ = std::max(DataUtils::GetIntData(PlayerPrefsKey::SavingPotNum), 0);
    isBuy_ = DataUtils::GetIntData(PlayerPrefsKey::SavingPotIsBuy) != 0;
    StartSavingPot();
}

// With an end at 10:00 and the next pot due at 14:00, a start at 9:00 resumes the pot, one at
// 12:00 waits, and one at 15:00 opens a new pot. No activity event is sent from here.
void SavingPotComponent::StartSavingPot() {
    if (GameStartConfigs::Instance().IsShenHe() ||
        !FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::SAVINGPOT)) {
        return;
    }
    const DateTime now = TimeUtils::GetCurrentTime();
    if (!endTime_) {
        // OpenPot saves an end time, so a later start that loads it no longer comes this way.
        firstOpen_ = true;
        OpenPot();
    } else if (*endTime_ > now) {
        isOpen_ = true;
        WaitUntil(*endTime_, &SavingPotComponent::OnPotEnded);
    } else if (nextTime_ > now) {
        isOpen_ = false;
        WaitUntil(nextTime_, &SavingPotComponent::OnNextPotDue);
    } else {
        OpenPot();
    }
}

void SavingPotComponent::OpenPot() {
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    const auto& gap = globals.GetSavingRandomTime();
    endTime_ = TimeUtils::GetCurrentTime().AddMinutes(globals.GetSavingLifeTime());
    // The gap counts from the end of this pot: with a life of 60 minutes and a gap of 30, the next
    // one is due in 90.
    nextTime_ = endTime_->AddMinutes(Random::Range(gap[0], gap[1]));
    DataUtils::SaveData(PlayerPrefsKey::SavingPotEndTime, TimeUtils::DateTimeToString(*endTime_));
    DataUtils::SaveData(PlayerPrefsKey::SavingPotNextTime, TimeUtils::DateTimeToString(nextTime_));
    isOpen_ = true;
    // What an unbought pot held is not carried over.
    ResetSaveDiamonNum();
    SetBuy(false);
    WaitUntil(*endTime_, &SavingPotComponent::OnPotEnded);
}

// All waits share statusTimer_, so a new wait replaces the one before it.
void SavingPotComponent::WaitUntil(DateTime time, void (SavingPotComponent::*then)()) {
    // One timer of days would fall behind the clock whenever the game is suspended.
    const auto check = [this, time, then] {
        if (time <= TimeUtils::GetCurrentTime()) {
            // The timer is cleared before the step runs, because the step may start its own wait
            // in it, which a later reset would cancel.
            statusTimer_.Reset();
            (this->*then)();
        }
    };
    statusTimer_.Reset();
    statusTimer_ = TimerMgr::Instance().AddLoopTimer(1, {this, check}, false, TimerData::kEndless, /*byScale=*/false);
}

void SavingPotComponent::OnPotEnded() {
    // The pot closes at its end and the wait for the next one begins, as a start of play after the end would find.
    isOpen_ = false;
    EvtManager::Instance().DispatchEvent(EvtName::ActivityClose, {FunctionOpenType::SAVINGPOT});
    // After a long suspension the gap may be over too, and then the next pot opens at once.
    if (nextTime_ > TimeUtils::GetCurrentTime()) {
        WaitUntil(nextTime_, &SavingPotComponent::OnNextPotDue);
    } else {
        OnNextPotDue();
    }
}

void SavingPotComponent::OnNextPotDue() {
    OpenPot();
    // Sent after OpenPot, so that listeners find the new pot already open.
    EvtManager::Instance().DispatchEvent(EvtName::ActivityOpen, {FunctionOpenType::SAVINGPOT});
}

void SavingPotComponent::AddDiamon() {
    if (!isOpen_ || JudgeMaxDiamon()) {
        // Otherwise the draw of an earlier call would still stand as the latest gain.
        randomDiamonNum_ = 0;
        return;
    }
    const Range range = GetAddDianmondRange();
    const int drawn =
        firstOpen_ ? GlobalConfMgr::Instance().GetFirstGetDiamon() : Random::Range(range.min, range.max + 1);
    // The draw is cut to the room left: with a cap of 100 and 95 saved, a draw of 8 adds 5.
    randomDiamonNum_ = std::min(drawn, Cap() - saveDiamonNum_);
    SetDiamonNum(saveDiamonNum_ + randomDiamonNum_);
    // A full pot returns early above, so this reports the moment of filling and not each later
    // call.
    if (JudgeMaxDiamon()) {
        DataCollectMgr::Instance().CollectStats(DataCollectKey::SavingPotFull);
    }
}

bool SavingPotComponent::ShowSavingPot() {
    return firstOpen_ && WindowMgr::Instance().OpenWin(WinName::SavingPotGetDiamond);
}

// Hears the end of purchases in general and acts on a paid one of the pot's own row. With a
// threshold of 50, a pot holding 20 pays 50 and one holding 80 pays 80.
void SavingPotComponent::OnPayEnd(const Args& args) {
    if (!args.Get<bool>(0) || args.Get<int>(1) != StoreId()) {
        return;
    }
    // The payment may be delivered after its pot has made way for an empty one; no pot is sold for less than this.
    const int diamonds = std::max(saveDiamonNum_, BuyThreshold());
    SetBuy(true);
    EvtManager::Instance().DispatchEvent(EvtName::OnSavingPotBuyEnd);

    constexpr std::string_view kReason = "存钱罐";
    // The pot's "store" row has granted goods of its own, which are shown with the diamonds.
    ItemList shown;
    shown.Add(ItemId::Diamond, diamonds);
    // Deliver announces a paid purchase with the id of a row that it has just used, hence no null
    // check.
    const StoreConf& product = *StoreConfMgr::Instance().GetModel(StoreId());
    // Deliver clears the doubling only after its listeners have run, so these counts match what it
    // granted.
    shown.Add(product.itemId, product.CountsNow());
    DisplayItemWin::Open(std::move(shown.itemIds), std::move(shown.counts));
    ItemComponent::Instance().AddItemNum(ItemId::Diamond, diamonds);
    DataCollectMgr::Instance().CollectResourceGet(ItemId::Diamond, diamonds, kReason, kReason);
    ResetSaveDiamonNum();
}

void SavingPotComponent::SetDiamonNum(int num) {
    saveDiamonNum_ = num;
    DataUtils::SaveData(PlayerPrefsKey::SavingPotNum, num);
}

void SavingPotComponent::SetBuy(bool bought) {
    isBuy_ = bought;
    DataUtils::SaveData(PlayerPrefsKey::SavingPotIsBuy, bought ? 1 : 0);
}

SavingPotComponent::Range SavingPotComponent::GetAddDianmondRange() const {
    const auto& range = GlobalConfMgr::Instance().GetSavingDiamondAddNum();
    return {range[0], range[1]};
}

// The setting's first number is the least that a purchase pays, and its second, read by Cap,
// limits what the pot collects.
int SavingPotComponent::BuyThreshold() const {
    return GlobalConfMgr::Instance().GetSavingBuyDiamondNum()[0];
}

int SavingPotComponent::Cap() const {
    return GlobalConfMgr::Instance().GetSavingBuyDiamondNum()[1];
}

int SavingPotComponent::StoreId() const {
    return GlobalConfMgr::Instance().GetSavingBuyId();
}

std::string SavingPotComponent::GetSavingProgressText() const {
    return JudgeMaxDiamon() ? StringConfMgr::GetLanguage(Text::SavingPotFull)
                            : fmt::format("{}/{}", saveDiamonNum_, Cap());
}

// A closed pot has 0 left; for an open one the fraction is cut off.
int SavingPotComponent::GetSavingPotOverTime() const {
    return isOpen_ && endTime_ ? static_cast<int>(*endTime_ - TimeUtils::GetCurrentTime()) : 0;
}

}  // namespace bellhop
