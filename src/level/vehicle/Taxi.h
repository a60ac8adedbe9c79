#pragma once

#include <string>
#include <vector>

#include "level/entity/Actor.h"

namespace bellhop {

class AttachControl;
class Guest;
struct CarConf;

/// Drives up to the taxi stand, takes as many waiting guests as it has seats for, and drives them off.
class Taxi : public Actor {
public:
    Taxi() : Actor(ActorType::Taxi) {}

    /// Starts a trip, with the scene object of an earlier one if there is one.
    void ReBuild(const CarConf& conf);
    void OnResLoaded(Node& obj) override;
    void ReLoadSpine(const std::string&) override {}
    void GetAniName(AniRequest& ani) const override;
    void Move(int tIndex, bool stopShort = false, Action arrivedback = {}, bool playMoveAni = true) override;
    void OnArrived() override;
    void ResetData() override { Recycle(); }
    void Recycle() override;
    void Destory() override;

    /// Whether the taxi is still on its way to the stand, with all its seats to offer.
    bool IsComing() const { return coming_; }
    int GetBoardedNum() const { return boardedNum_; }
    int GetBoardLimit() const;

private:
    void OnLoaded();
    void Board(Guest& guest);
    void OnGuestBoarded(int index);
    void Leave();
    void Unload();

    const CarConf* carConf_ = nullptr;
    /// The passengers who walk to, or sit on, the seat of the same index.
    std::vector<Weak<Guest>> guests_;
    /// The seats' anchors.
    std::vector<Weak<Node>> zuowei_;
    int boardingNum_ = 0;
    int boardedNum_ = 0;
    bool coming_ = false;
};

}  // namespace bellhop
