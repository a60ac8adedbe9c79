#pragma once

#include "level/boosters/BoosterButtons.h"
#include "level/config/TargetTpye.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class AutoSizeImage;
class Image;
class Label;

/// The HUD of a level: clock, guests to come, target, rules, the waiter's hands and the boosters that act at once.
/// The level begins when it has slid in, and it stays through a retry.
class FightWin : public WindowBase {
public:
    FightWin() : WindowBase(WinType::Main) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;

private:
    struct HandView {
        Image* empty = nullptr;
        AutoSizeImage* food = nullptr;
    };

    void OnTargetNumChanged(int oldValue, int newValue);
    void OnTimeChanged(int oldValue, int newValue);
    void OnGuestNumChanged(int oldValue, int newValue);
    void OnLeftHandIdChanged(int /*oldValue*/, int newValue) { SetHandImg(leftHand_, newValue); }
    void OnRightHandIdChanged(int /*oldValue*/, int newValue) { SetHandImg(rightHand_, newValue); }
    static void SetHandImg(const HandView& hand, int food);
    void FillTimeRing(int seconds);
    void UpdateTimeProgress();
    void MoveTarget(Vec2 startPos, TargetTpye targetTpye);

    void OnClickPause();
    void OnClickHand(const HandView& hand, int leftOrRight);

    Node* top_ = nullptr;
    ClipPlayer* aniTarget_ = nullptr;
    Image* imgTime_ = nullptr;
    Label* txtTime_ = nullptr;
    Label* txtPepoleCount_ = nullptr;
    Label* txtTargetNum_ = nullptr;
    Label* txtTargetMaxNum_ = nullptr;
    AutoSizeImage* imgTargetIcon_ = nullptr;
    Image* imgTargetProgress_ = nullptr;
    HandView leftHand_;
    HandView rightHand_;
    BoosterButtons boosters_;

    /// The ring's own count of the seconds left, which runs smoothly between the ticks of the level's clock.
    float fightTime_ = 0;
    float totalTime_ = 0;
    int totalTarget_ = 0;
};

}  // namespace bellhop
