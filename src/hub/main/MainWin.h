#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class CoinBurst;
class DeliveryCountdown;
class GiftGroupButton;

/// The hub's window, from which the player reaches the next level and nearly every other window. The buttons of the
/// features look after themselves: see FunctionOpenCheck.
class MainWin : public WindowBase {
public:
    MainWin() : WindowBase(WinType::Main) {}

    /// Where rewards fly to.
    Vec2 GetGoldIconPos() const { return PositionOf("top/gold/imgGold"); }
    Vec2 GetGotIconPos() const { return PositionOf("top/diamond/imgDiamond"); }
    Vec2 GetEnegryIconPos() const { return PositionOf("top/energy/imgEnergy"); }
    Vec2 GetLevelIconPos() const { return PositionOf("down/btnLevelInfo/ZImage"); }

    /// Lets the bar of progress gifts catch up; true when a gift's window will follow.
    bool HasComplateProgress();

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void SecondsUpdate() override;

private:
    void BindWindow(std::string_view path, std::string_view winName);
    void BindReportedWindow(std::string_view path, std::string_view winName);
    void ShowLevelButton();
    void ShowWinStreak();
    void ShowBattlePassBadge();
    void OnClickLevel();
    void OnRedPointTrigger(const Args& args);
    void OnWinHide(const Args& args);

    CoinBurst* coinBurst_ = nullptr;
    DeliveryCountdown* delivery_ = nullptr;
    GiftGroupButton* giftGroup_ = nullptr;
};

}  // namespace bellhop
