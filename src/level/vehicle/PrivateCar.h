#pragma once

#include <string>

#include "level/entity/Actor.h"

namespace bellhop {

class Guest;
class Waiter;
struct CarConf;

/// A valet guest's car. It never moves by itself: while it is driven it hangs on its driver's scene object.
class PrivateCar : public Actor {
public:
    PrivateCar() : Actor(ActorType::PrivateCar) {}

    /// Becomes the guest's car, with the scene object of an earlier one if there is one.
    void ReBuild(Guest& guest, const CarConf& conf);
    void OnResLoaded(Node& obj) override;
    std::string GetSpinePath() override;
    void OnReLoad() override;
    void Recycle() override;
    void Destory() override;

    void GuestBoarding();
    void WaiterBoarding(Waiter& waiter);

    /// Lets the driver out and parks where the car is.
    void GetOff();

    Guest* GetOwner() const;
    bool HasWaiter() const;

    /// Whether the car stands parked.
    bool IsGetOff() const { return isGetOff_; }

private:
    void OnLoaded();
    void HangOn(Actor& driver);
    void ParkAt(const Actor& driver);
    void ReleaseWaiter();
    void SetDrawOrder(int rear, int body);
    void IntoMove();
    void IntoIdle();
    std::string InColor(const std::string& aniPrefix) const;

    const CarConf* carConf_ = nullptr;
    Weak<Guest> owner_;
    Weak<Waiter> waiter_;
    bool isGetOff_ = false;
    int carId_ = 1;
    int colorId_ = 1;
};

}  // namespace bellhop
