#pragma once

#include <memory>
#include <vector>

#include "level/installation/machine/Machine.h"
#include "level/staff/FoodTime.h"

namespace bellhop {

class Chef;

/// Cooks a batch for each ingredient that its chef gets. The portions spoil on the counter.
class Kitchen : public Machine {
public:
    Kitchen(HotelInstallationModel& model, const HotelInstallationConf& conf);
    ~Kitchen() override;

    /// The chef has come back with an ingredient that he fetched himself.
    void OnChefArrived();

    void OnFightStart() override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void PlayWork() override;
    void OnThingMakeEnd() override;
    void PauseTime() override;
    void ResumeTime() override;
    void OnPause() override;
    void OnResume() override;
    void ResetData() override;
    void OnDestory() override;

    /// Null until the kitchen is unlocked and its level-up effect is over.
    std::unique_ptr<Chef> chef;

private:
    /// Takes the portion that is nearest to spoiling.
    void GetMakedFood() override;

    void OnLuck();
    void AskForIngredient();
    void StartBatch();
    void HandOutPortion(Character& waiter);

    /// There is room on the counter: cooks on, or asks for the next ingredient.
    void CarryOn();
    void PutOnCounter();
    void TakeOffCounter(std::size_t index);
    void OnOnFoodBad(std::size_t index);

    /// One for each put place.
    std::vector<FoodTime> foodTimes_;
    float foodtime_ = 0;
    /// Portions of the batch that are still to be cooked.
    int makingNum_ = 0;
};

}  // namespace bellhop
