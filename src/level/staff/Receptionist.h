#pragma once

#include "level/staff/Character.h"

namespace bellhop {

class Guest;
struct ReceptionistAniShineConf;

/// The member of staff who serves guests in person.
class Receptionist : public Character {
public:
    Receptionist();

    void ReLoadShineConf() override;
    void GetAniName(AniRequest& ani) const override;
    void AddMoveEvent(AttachControl& attach) override;
    void OnArrived() override;
    void OnWorked() override;

    /// Greets and goes on with the queue, at once or after the greeting.
    void PlayHelloWorked(bool delay);

private:
    void Serve(AttachControl& stop);
    void ServeDesk(Guest* guest);
    void ServeBath(AttachControl& stop);
    void ServeSinger(Guest* guest);
    void SellSouvenir(AttachControl& stop);
    void StokeSteamer(AttachControl& stop);
    void MakeAndHandOver(AttachControl& stop);

    const ReceptionistAniShineConf* shineConf_ = nullptr;
};

}  // namespace bellhop
