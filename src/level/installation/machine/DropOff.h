#pragma once

#include <vector>

#include "level/installation/DropOffShow.h"
#include "level/installation/machine/Machine.h"

namespace bellhop {

/// A shelf where guests leave items for the waiter to take to their rooms or tables.
class DropOff : public Machine {
public:
    DropOff(HotelInstallationModel& model, const HotelInstallationConf& conf);

    /// The slot for a guest's item; null when the shelf is full.
    DropOffShow* GetFirstNotShowDrop();

    /// The slot that the waiter empties next, going round the shelf; null when it is empty.
    DropOffShow* GetFirstShowDrop();
    const std::vector<DropOffShow>& Drops() const { return drops_; }

    void OnCharacterArrived(Character& character, AttachControl& attacher) override;
    void ResetData() override;

private:
    std::vector<DropOffShow> drops_;
    int firstDropIndex_ = 0;
};

}  // namespace bellhop
