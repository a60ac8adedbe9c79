#pragma once

#include <array>
#include <string_view>

#include "engine/core/Weak.h"
#include "engine/scene/Component.h"
#include "level/config/WaitType.h"
#include "level/guest/PatienceSmile.h"

namespace bellhop {

class Actor;
class ClipPlayer;
class Guest;
class Sprite;
class SpriteRenderer;

/// The bubble over a guest or the chef: what is wanted, inside a ring that runs out in green, yellow and red.
class GuestPatience : public Component {
public:
    static constexpr int kAllGears = 3;

    /// Reads the ring's sprites, "greenBack" and "greenFront" to "redBack" and "redFront".
    void Read(const Element& fields) override;
    void Init(Actor& owner);

    /// Starts the ring with `time` seconds of green and `cicleNum` gears in all. Without `curWait` the bubble is a
    /// small one with no icon; showing it again with `curWait` fills it in and leaves the ring running.
    void Show(float time, bool curWait, int needId, int cicleNum);

    /// `isSelf` is false for a guest who is sent away, whose smile does not fly.
    void Hide(bool isSelf);

    /// Jumps to the start of a gear.
    void ChangePatience(WaitType gear);

    /// Refills a showing ring.
    void ResumePatience();

    void Pause() { pause_ = true; }
    void Resume() { pause_ = false; }

    bool Showed() const { return showed_; }

    /// Whether the player can see what is wanted.
    bool ShowsIcon() const { return showed_ && iconShown_; }
    WaitType Gear() const { return waitType_; }
    float SecondsLeftInGear() const { return waitTime_; }
    /// Until the last gear runs out.
    float SecondsLeft() const;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Open(float time, bool curWait, int needId);
    void ShowIcon(bool show, std::string_view clip);
    void SetWaitType(WaitType gear);
    void PlayGreenWaitAni();
    void ShowSmile();
    void UpdateProgress();
    Guest* OwningGuest() const;

    Weak<Actor> owner_;
    std::array<const Sprite*, kAllGears> backSr_{};
    std::array<const Sprite*, kAllGears> frontSr_{};
    /// The part that reads the same whichever way the owner faces.
    Node* face_ = nullptr;
    ClipPlayer* anim_ = nullptr;
    SpriteRenderer* itemRoot_ = nullptr;
    SpriteRenderer* back_ = nullptr;
    SpriteRenderer* front_ = nullptr;
    PatienceSmile smile_;
    std::array<float, kAllGears> waitGear_{};
    WaitType waitType_ = WaitType::Green;
    int curCicleNum_ = kAllGears;
    float totalTime_ = 0;
    float waitTime_ = 0;
    bool showed_ = false;
    bool iconShown_ = false;
    bool pause_ = false;
};

}  // namespace bellhop
