#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/core/ZProperty.h"
#include "level/config/OrderType.h"
#include "level/entity/Actor.h"
#include "level/staff/SpeedEffect.h"
#include "level/staff/StaffHand.h"

namespace bellhop {

class AttachControl;
class CharacterTip;
enum class CharacterTipType;

/// The numbers by which hands are passed around.
namespace Hand {
inline constexpr int None = 0;
inline constexpr int Left = 1;
inline constexpr int Right = 2;
}  // namespace Hand

/// A member of staff: walks to the stops that the player taps, one after the other, and carries up to two items.
class Character : public Actor {
public:
    using Actor::Actor;
    using Actor::Move;

    void Init();
    void OnResLoaded(Node& obj) override;
    std::string GetSpinePath() override;
    float GetSpeed() const override;
    void OnArrived() override;
    void ResetData() override;
    void PauseTime() override;
    void ResumeTime() override;

    /// Goes back to the starting stand, with the current hotel's size and speed.
    void ReSetPos();

    /// Drops whatever was going on in the previous hotel and starts in the current one.
    void MoveToNewHotel();

    /// Takes up or drops the speed booster, as the level has it.
    void ChangeMoveSpeed();

    bool CheckClick(Vec2 clickPos) const;

    /// The anchor of speech bubbles; null until the scene object has loaded.
    Node* GetTalkTran() const;

    // The order queue.
    virtual void AddMoveEvent(AttachControl& attach);
    int GetOrderNum() const { return static_cast<int>(orderList_.size()); }

    /// The head of the queue, or null.
    AttachControl* GetAttachControl() const;

    /// Goes on with the queue, unless at work.
    void DoNextOrder();

    /// With `first` removes the head of the queue; otherwise every stop of that kind, or for Clean every dirty one.
    void CancelOrder(OrderType canelorder, bool first);

    // The hands.
    /// The Hand that holds the item, the left one first; item 0 asks for a free hand.
    int MatchHander(int needId) const;

    /// Puts an item, or 0, into a hand and then, unless `throwAway`, goes on with the queue.
    void ChangeHanderId(int change, int leftOrRight, bool throwAway);

    /// Ends the work begun by DoWork.
    void ShowHand();
    void HideHand();

    /// Starts the clock after which the dish in that hand spoils.
    void ShowFoodTime(int foodid, int hand);
    void HideFoodTime(int hand);

    // Work and refusals. After a refusal the queue goes on by itself.
    void DoWork();
    virtual void OnWorked() {}
    void ShowNotItem(int needId, OrderType orderType);
    void ShowNoHander();
    void ShowMakeTip();

    ZProperty<int> leftHanderId;
    ZProperty<int> rightHanderId;
    /// The stop being walked to or served.
    Weak<AttachControl> curTargetAttach;

protected:
    StaffHand& HandView(int hand) { return hands_[hand == Hand::Left ? 0 : 1]; }

    /// The pause after a refusal or a greeting.
    TimerData aniTimer_;

private:
    void Move();
    void RemoveHeadOrder();
    void RemoveOrdersOfKind(OrderType kind);
    void StopHeadingFor(const AttachControl* stop);
    void Refuse(CharacterTipType reason, int needId, OrderType orderType);
    void AutoSkipSameOrder();
    void HideTip();

    std::vector<Weak<AttachControl>> orderList_;
    std::array<StaffHand, 2> hands_;
    SpeedEffect speedEffect_;
    Weak<CharacterTip> characterTip_;
    float moveSpeedRate_ = 1;
};

}  // namespace bellhop
