#pragma once

#include <memory>

#include "level/installation/HotelInstallation.h"

namespace bellhop {

class Monkey;

enum class BathHouseStatus {
    Idle,
    /// The guest asks for an item, which the waiter brings.
    NeedFood,
    /// The guest asks for a scrub, which the receptionist gives with the monkey.
    NeedHelp,
    /// The monkey is climbing down for a scrub.
    Wait,
};

/// A tub in which a guest stays for a run of needs.
class BathHouse : public HotelInstallation {
public:
    BathHouse(HotelInstallationModel& model, const HotelInstallationConf& conf);
    ~BathHouse() override;

    /// The guest's next need is due. It is shown at once, or when the monkey is down if it is a scrub.
    void OnGuestShowNeed();
    using HotelInstallation::OnGuestShowNeed;

    void OnFightStart() override;
    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestArrived(Guest& guest) override;
    void OnGuestLeave() override;
    void OnGuestReEnter() override;
    void OnPause() override;
    void OnResume() override;
    void ResetData() override;
    void OnDestory() override;

    BathHouseStatus status = BathHouseStatus::Idle;
    /// Null until the bath house is unlocked and its level-up effect is over.
    std::unique_ptr<Monkey> monkey;

private:
    void OnLuck();
    void ShowGuestNeed(BathHouseStatus need);
    void DropNeed();

    Weak<Guest> guest_;
    /// A need fell due before the monkey was there.
    bool needPostponed_ = false;
};

}  // namespace bellhop
