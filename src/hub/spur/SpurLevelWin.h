#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class CoinBurst;
class DeliveryCountdown;
class SpurScroll;

/// The map of the spur road, which stands in for the main window while that road is played. It also pays the reward of
/// every fifth level, and moves on to the next hotel at the end of a road.
class SpurLevelWin : public WindowBase {
public:
    SpurLevelWin() : WindowBase(WinType::Main) {}

    void UpdateTicket();

    /// Goes back to the main road.
    void SureSpurLevel();

    /// Where rewards fly to.
    Vec2 GetGoldIconPos() const { return PositionOf("top/CurrencyMenu/gold/imgGold"); }
    Vec2 GetGotIconPos() const { return PositionOf("top/CurrencyMenu/diamond/imgDiamond"); }
    Vec2 GetEnegryIconPos() const { return PositionOf("top/CurrencyMenu/energy/imgEnergy"); }
    Vec2 GetTicketIconPos() const { return PositionOf("top/CurrencyMenu/FightTicket/imgEnergy"); }
    Vec2 GetLevelIconPos() const { return PositionOf("down/btnLevelInfo/ZImage"); }

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHideAniComplate() override;
    void SecondsUpdate() override;

private:
    void ShowLevelButton();
    void OnClickTicket();
    void OpenUnlessFinished(std::string_view winName);
    void OnClickDelivery();
    void OnRedPointTrigger(const Args& args);

    // What follows a level.
    static bool BackFromVictory();
    static bool RewardDue();
    static void OfferUpgrades();
    void FollowResult();
    void PayReward();
    Vec2 FlightTarget(int itemId) const;
    void OnItemAdded();
    void OnLevelLoaded();

    CoinBurst* coinBurst_ = nullptr;
    DeliveryCountdown* delivery_ = nullptr;
    SpurScroll* spurScroll_ = nullptr;
    Node* tranCurTip_ = nullptr;
    /// The player has left the spur road, and not merely gone into one of its levels.
    bool selfClose_ = false;
};

}  // namespace bellhop
