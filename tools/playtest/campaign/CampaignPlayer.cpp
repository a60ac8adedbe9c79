/*
 * Plays a long campaign through the screen, one level for each call of PlayNext. A call launches
 * the game if need be, finishes a level that is already under way, or else chooses a road,
 * prepares and starts a level. The day's counters limit the play; once they or the supplies run
 * out, the player closes the game, the clock is moved on and the counters begin again. The
 * housekeeper brings the game to rest between these steps, which the choice of road and the taps
 * on the hub rely on.
 */
#include "playtest/campaign/CampaignPlayer.h"

#include "level/config/HotelIds.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "playtest/bot/Errands.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

constexpr int kMainLevelsADay = 10;
constexpr int kLossesADay = 3;
/// Long enough for every delivery, and for a point of energy.
constexpr double kBreakSeconds = 30 * 60;
constexpr double kDaySeconds = 24 * 60 * 60;
/// Once, the player stays away for long enough to be welcomed back.
constexpr int kDaysBeforeHoliday = 4;
constexpr int kHolidayDays = 4;

/// The first hotel whose main road is unfinished; 0 when there is none.
int HotelWithMainLevels() {
    const LevelCompontents& progress = LevelCompontents::Instance();
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        const int level = progress.GetChapterProgress(hotel.id);
        if (level == 0 || !progress.HotelHasComplate(level)) {
            return hotel.id;
        }
    }
    return 0;
}

bool SpurLevelIsOpen() {
    const LevelCompontents& progress = LevelCompontents::Instance();
    const int hotel = HotelIds::HotelOf(progress.CurSpurlevel());
    // Once the current spur level is complete, the question is about the next hotel: after the end
    // of hotel 3, whether 4 is unlocked.
    return progress.IsUnlockSpurLevel(progress.HotelHasComplate(progress.CurSpurlevel()) ? hotel + 1 : hotel);
}

}  // namespace

CampaignPlayer::CampaignPlayer(GameDriver& driver, LevelBot::Pace pace)
    : driver_(driver), pace_(pace), housekeeper_(driver) {
    driver_.playsTutorial = true;
}

std::optional<CampaignPlayer::Attempt> CampaignPlayer::PlayNext() {
    if (!driver_.Running()) {
        Arrive();
    }
    if (LevelUnderWay()) {
        return PlayStartedLevel();
    }
    // Asked before ChooseRoad, whose empty answer may also mean just that the day is over.
    if (HotelWithMainLevels() == 0 && !SpurLevelIsOpen()) {
        return std::nullopt;
    }
    if (!ChooseRoad()) {
        ComeBackAnotherDay();
    } else if (justLost_) {
        housekeeper_.BuyUpgrades();
        StayAway(kBreakSeconds);
    }
    // Chosen afresh, as a night resets the counters and a break may have refilled the energy.
    const std::optional<Road> road = ChooseRoad();
    if (!road) {
        // After a night spurToday_ is 0, so an open spur road is always chosen. What fails here is
        // a main road that still has no energy.
        throw PlaytestFailure("a night has brought back neither energy nor tickets");
    }
    Start(*road);
    return PlayStartedLevel();
}

std::optional<CampaignPlayer::Road> CampaignPlayer::ChooseRoad() const {
    const ItemComponent& inventory = ItemComponent::Instance();
    if (lossesToday_ >= kLossesADay) {
        return std::nullopt;
    }
    if (mainToday_ < kMainLevelsADay && HotelWithMainLevels() != 0 &&
        (inventory.Energy() > 0 || inventory.UnlimitedEnergyMode())) {
        return Road::Main;
    }
    // The day's tickets are handed out on the spur map.
    if (SpurLevelIsOpen() && (spurToday_ == 0 || inventory.SpurLevelTiket() > 0)) {
        return Road::Spur;
    }
    return std::nullopt;
}

void CampaignPlayer::Start(Road road) {
    housekeeper_.CollectRewards();
    TravelTo(road);
    housekeeper_.BuyUpgrades();
    // The tutorial may have started a level on the way, and there is then no map to start another
    // from.
    if (LevelUnderWay()) {
        return;
    }
    if (road == Road::Spur) {
        StartSpurLevel(driver_);
    } else {
        StartMainLevel(driver_);
    }
}

void CampaignPlayer::TravelTo(Road road) {
    if (road == Road::Main) {
        LeaveSpurMap();
        if (const int hotel = HotelWithMainLevels(); hotel != LevelCompontents::Instance().CurChapter()) {
            SwitchHotel(driver_, hotel);
        }
    } else if (AtRestIn(WinName::Main)) {
        driver_.Tap("MainWin/btnSpurLevel");
        housekeeper_.Settle();
    }
}

void CampaignPlayer::LeaveSpurMap() {
    if (AtRestIn(WinName::SpurLevel)) {
        driver_.Tap("SpurLevelWin/btnExit");
        housekeeper_.Settle();
    }
}

CampaignPlayer::Attempt CampaignPlayer::PlayStartedLevel() {
    // Read before the play, so that the answer names this level whatever the play does to the
    // progress.
    const int level = LevelCompontents::Instance().CurLevel();
    LevelBot bot(driver_);
    bot.pace = pace_;
    justLost_ = !bot.Play();
    // Counted by the level's id and not by the chosen road, since the level may have been started
    // by the tutorial.
    ++(HotelIds::IsSpur(level) ? spurToday_ : mainToday_);
    lossesToday_ += justLost_ ? 1 : 0;
    housekeeper_.Settle();
    return {level, !justLost_};
}

void CampaignPlayer::Arrive() {
    driver_.EnsurePlaying();
    housekeeper_.Settle();
    housekeeper_.CollectDailyIncome();
}

void CampaignPlayer::StayAway(double seconds) {
    driver_.Close();
    driver_.RequireCleanLog();
    driver_.SkipClock(seconds);
    Arrive();
}

void CampaignPlayer::ComeBackAnotherDay() {
    housekeeper_.BuyUpgrades();
    // Upgrades can be bought from either map, but the rewards and the income are reached only from
    // the hub.
    LeaveSpurMap();
    housekeeper_.CollectRewards();
    housekeeper_.CollectDailyIncome();

    // The days run 0, 1, 2, 3, 4, 8, 9, so the count equals 4 once and there is a single holiday.
    const int days = daysPassed_ == kDaysBeforeHoliday ? kHolidayDays : 1;
    daysPassed_ += days;
    mainToday_ = spurToday_ = lossesToday_ = 0;
    StayAway(days * kDaySeconds);
}

}  // namespace bellhop
