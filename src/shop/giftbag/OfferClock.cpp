/*
 * Starts, stops and measures the live time of offers, with one saved text for each offer name.
 * Calendar offers save the date of their end and need no ticking, while play-time offers save the
 * seconds left and are counted down in memory by one shared timer. Since that memory starts empty,
 * Resume() must put running play-time offers back before SecondsLeft() can see them. Asking
 * whether an offer is open can itself start its time and write the save.
 */
#include "shop/giftbag/OfferClock.h"

#include <optional>

#include "engine/core/Strings.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "shop/giftbag/UserPayConf.h"

namespace bellhop {
namespace {

void SaveEnd(const std::string& name, const std::string& end) {
    DataUtils::SaveData(PlayerPrefsKey::GiftBagEndTime, name, end);
}

void SaveEndInMinutes(const UserPayConf& offer, int minutes) {
    SaveEnd(offer.name, TimeUtils::DateTimeToString(TimeUtils::GetCurrentTime().AddMinutes(minutes)));
}

bool HasDates(const UserPayConf& offer) {
    return offer.triggertime.size() == 2;
}

}  // namespace

OfferClock::Trigger OfferClock::CheckTimeConditionTrigger(const UserPayConf& offer) {
    const DateTime now = TimeUtils::GetCurrentTime();
    if (HasDates(offer)) {
        // An unreadable date becomes the present, which fails the strict comparison, so the
        // condition is not met.
        const DateTime start = TimeUtils::TryParse(offer.triggertime[0]).value_or(now);
        const DateTime end = TimeUtils::TryParse(offer.triggertime[1]).value_or(now);
        return start < now && now < end ? Trigger::Met : Trigger::NotMet;
    }
    const auto hours = offer.triggertime.size() == 1 ? ParseNumber<int>(offer.triggertime[0]) : std::nullopt;
    if (!hours) {
        return Trigger::None;
    }
    const DateTime left = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::LastOfflineTime)).value_or(now);
    // With 24 hours asked for and a leave at 10:00 yesterday, this is met from just after 10:00
    // today. Without a saved leave the count begins now, so it is not met.
    return left.AddHours(*hours) < now ? Trigger::Met : Trigger::NotMet;
}

std::string OfferClock::GetGiftBagEndTime(const std::string& name) {
    return DataUtils::GetStringData(PlayerPrefsKey::GiftBagEndTime, name);
}

void OfferClock::SetEndTime(const UserPayConf& offer) {
    if (HasDates(offer)) {
        SaveEnd(offer.name, offer.triggertime[1]);
    } else if (offer.CountsPlayTime()) {
        // A livetime of 30 minutes becomes 1800 seconds, saved at once so that the count survives
        // a restart.
        const int seconds = offer.livetime * kSecondsPerMinute;
        SaveEnd(offer.name, std::to_string(seconds));
        CountPlayTime(offer.name, seconds);
    } else {
        SaveEndInMinutes(offer, offer.livetime);
    }
}

void OfferClock::Stop(const UserPayConf& offer) {
    if (offer.CountsPlayTime()) {
        onlinetime_.erase(offer.name);
        SaveEnd(offer.name, "0");
    } else {
        // An end one minute ago is saved instead of none, because an offer without an end may be
        // started again at the next check. The wait for reopening runs from that end: a relivetime
        // of 60 reopens it in about 59 minutes.
        SaveEndInMinutes(offer, -1);
    }
}

void OfferClock::Resume(const UserPayConf& offer) {
    if (!offer.CountsPlayTime()) {
        if (CheckTimeConditionTrigger(offer) == Trigger::Met) {
            SetEndTime(offer);
        }
    } else if (const int seconds = ParseNumber<int>(GetGiftBagEndTime(offer.name)).value_or(0); seconds > 0) {
        CountPlayTime(offer.name, seconds);
    }
}

bool OfferClock::CheckGiftBagOpenTime(const UserPayConf& offer) {
    if (offer.livetime == 0) {
        return true;
    }
    if (offer.CountsPlayTime()) {
        return SecondsLeft(offer) > 0;
    }
    const DateTime now = TimeUtils::GetCurrentTime();
    const std::optional<DateTime> end = TimeUtils::TryParse(GetGiftBagEndTime(offer.name));
    if (end && *end > now) {
        return true;
    }
    // After an end at 12:00, a relivetime of 30 keeps the offer closed until the first check from
    // 12:30 on. Without an end it starts unless a condition is unmet, so an offer that asks for
    // nothing starts at its first check.
    const bool due = end ? offer.relivetime > 0 && end->AddMinutes(offer.relivetime) <= now
                         : CheckTimeConditionTrigger(offer) != Trigger::NotMet;
    if (due) {
        SetEndTime(offer);
    }
    return due;
}

int OfferClock::SecondsLeft(const UserPayConf& offer) const {
    if (offer.CountsPlayTime()) {
        const auto counted = onlinetime_.find(offer.name);
        return counted != onlinetime_.end() ? counted->second : 0;
    }
    const std::optional<DateTime> end = TimeUtils::TryParse(GetGiftBagEndTime(offer.name));
    if (!end) {
        return 0;
    }
    const double seconds = *end - TimeUtils::GetCurrentTime();
    // Fractions are cut off, so 0.4 seconds left gives 0, while an end that has passed gives -1.
    return seconds < 0 ? -1 : static_cast<int>(seconds);
}

void OfferClock::CountPlayTime(const std::string& name, int seconds) {
    onlinetime_[name] = seconds;
    // A running timer is shared; a second one would count each offer down twice as fast.
    if (!timerData_.Active()) {
        timerData_ = TimerMgr::Instance().AddLoopTimer(1, {this, &OfferClock::UpdateOnlineTime}, false,
                                                       TimerData::kEndless, false);
    }
}

void OfferClock::UpdateOnlineTime() {
    const bool saveAll = --secondsUntilSave_ == 0;
    if (saveAll) {
        secondsUntilSave_ = kSecondsBetweenSaves;
    }
    for (auto& [name, seconds] : onlinetime_) {
        if (seconds <= 0) {
            continue;
        }
        --seconds;
        // Running counts are saved on every 60th tick to spare writes, but a zero is saved at
        // once, or a restart would bring back time already used up.
        if (seconds == 0 || saveAll) {
            SaveEnd(name, std::to_string(seconds));
        }
    }
    // Erased after the loop, since removing an entry inside it would invalidate the iterator. Once
    // the map is empty the timer stops, and CountPlayTime() starts it again.
    std::erase_if(onlinetime_, [](const auto& entry) { return entry.second <= 0; });
    if (onlinetime_.empty()) {
        timerData_.Reset();
    }
}

}  // namespace bellhop
