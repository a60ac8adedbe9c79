#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace bellhop {

struct HotelInstallationConf;

/// What the next level of an installation costs.
struct UpgradePrice {
    int gold = 0;
    int diamonds = 0;
};

/// The levels of the installations. A level is paid for at once and delivered after a wait on the wall clock.
class UpgradeCompontents : public Singleton<UpgradeCompontents> {
public:
    using Rows = std::vector<const HotelInstallationConf*>;

    /// Stands where an installation's id is expected and there is none.
    static constexpr int kNone = -1;

    /// The level of an installation, from 1. One that belongs to another shares that one's level.
    int GetHotelInstallationLevel(int id) const;

    /// The highest level; an open spur road in the installation's hotel raises it.
    int GetInstallationMaxLv(const HotelInstallationConf& row) const;

    /// When the running delivery arrives; empty when none runs.
    std::string GetArrivalTime(int id) const;
    bool IsDelivering(int id) const { return !GetArrivalTime(id).empty(); }
    double SecondsLeft(int id) const;

    /// A hotel's installations that can be upgraded, in table order.
    const Rows& GetUpgradeInstallationConf(int hotel);
    static bool IsUpgradable(const HotelInstallationConf& row);

    /// An installation's place in that list; 0 when it is not there.
    int GetIndexByID(int hotel, int id);

    bool InstallationIsUnLock(int unlockLevel) const;
    bool CheckeIsUnLock(int id) const;

    /// Seconds that an installation's product stays fresh.
    float GetWaitTime(int id) const;

    UpgradePrice NextPrice(const HotelInstallationConf& row) const;

    /// Whether the player can start the next level of an installation now, and pay for it.
    bool CheckCanUpLv(const HotelInstallationConf& row) const;
    bool HasSomeCouldUp();

    /// Pays for the next level and starts its delivery, or offers what the player is short of.
    void StartUpInstallation(const HotelInstallationConf* row);

    /// The gold exchange that StartUpInstallation offered has taken the price: the delivery starts in the same step.
    void OnGoldPaid(int cost);

    /// The gold exchange has closed, after it took the price or not.
    void OnGoldExChanged(bool exchanged, int cost);

    /// Delivers an installation's next level.
    void ChangeLv(int id);

    /// Delivers what is due in the current hotel and finds the delivery that arrives first.
    void UpdateMinTimeExpress();

    /// The installation of that delivery, or kNone, and the seconds until it arrives (negative once past).
    int MinTimeExpressId() const { return minTimeExpressId_; }
    float GetMiniOverTime() const;

    /// Diamonds that deliver at once; 0 when no delivery runs.
    int GetAccelerateUpCost(const HotelInstallationConf& row) const;
    void AccelerateUp(const HotelInstallationConf& row);

    /// Halves what is left of a delivery, or delivers when little is left; the reward for a video.
    void ShortenExpressTime(int id);
    bool VideoWouldDeliver(int id) const;

    /// Applies a delivery privilege that the player has just gained to the running deliveries of the hotels whose lists
    /// have been built in this run. `fastWasOwned`: the player held the fast-delivery privilege before this grant, so
    /// every running delivery has had its halving already.
    void UpdateAllUpLvTime(bool fastWasOwned);

    void UpdateUpGradeRecormmend();

    /// The installation that UpdateUpGradeRecormmend found most worth upgrading, or kNone.
    int RecommendId() const { return recommendId_; }

    /// The head of the current hotel's list of recommendations, or kNone.
    int GetUpGradeFirstRecormmend() const;

    /// Shows the deliveries in `upOverList`, if there are any.
    void CheckOpenExpressWin();

    /// Delivers and shows what is due, if the hub is at rest.
    void OpenExpressWinFormMain();

    /// The installation selected in the upgrade window.
    int selectId = kNone;

    /// Deliveries that have arrived and are yet to be shown.
    Rows upOverList;

private:
    bool CanStart(const HotelInstallationConf& row) const;
    int DeliverySeconds(const HotelInstallationConf& row) const;
    void SetSecondsLeft(int id, double seconds);
    void ApplyPrivileges(const HotelInstallationConf& row, bool fastWasOwned);
    void OfferStore();
    void OfferGoldExchange(const HotelInstallationConf& row, UpgradePrice price);

    /// Starts the delivery of a level that has been paid for.
    void OnUpLvSucceed(const HotelInstallationConf& row, int goldPrice);

    std::map<int, Rows> upgradeConfs_;
    /// The installation whose price the gold exchange is being asked to pay.
    const HotelInstallationConf* curUpConf_ = nullptr;
    int recommendId_ = kNone;
    int minTimeExpressId_ = kNone;
    std::string latestUpTime_;
};

}  // namespace bellhop
