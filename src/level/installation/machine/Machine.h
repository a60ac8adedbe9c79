#pragma once

#include <string_view>

#include "level/installation/HotelInstallation.h"

namespace bellhop {

/// Hands the waiter a product: at once, after he has worked for it, or from a stock that it makes by itself.
class Machine : public HotelInstallation {
public:
    Machine(HotelInstallationModel& model, const HotelInstallationConf& conf);

    /// How many portions it holds at its level.
    int GetMakeNum() const;

    void PlayIdle() override;
    void PlayWork() override;
    void OnCharacterArrived(Character& character, AttachControl& attacher) override;
    void MakeFood(Action action = {}) override;
    void OnThingMakeEnd() override;
    void PauseTime() override { makeProgress_.Pause(); }
    void ResumeTime() override { makeProgress_.Resume(); }
    void ResetData() override;

    /// Portions lying on the put places.
    int makedFoodNum = 0;

protected:
    /// Takes one portion off its put place.
    virtual void GetMakedFood();

    /// Lays a portion on the next put place.
    void PutMakedFood();

    /// The waiter's free hand. Without one he says so, and the answer is Hand::None.
    static int FreeHandOrRefuse(Character& waiter);

    int curOutPutId_ = 0;

private:
    void ServePostOrder(Character& waiter, AttachControl& stop);
    void Convert(Character& waiter, const AttachControl& stop);
    void Dispense(Character& waiter, const AttachControl& stop);
    void HandOver(Character& waiter, int hand);
    void PlayAtLevel(std::string_view transition, std::string_view loop);
    void ClearPutPlaces();
};

}  // namespace bellhop
