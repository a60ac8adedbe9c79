#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "hub/main/MainWinSources.h"
#include "ui/widgets/PrefabSlot.h"

namespace bellhop {

/// The main window's button for the current group of gift bags. It shows the bag that runs out first.
class GiftGroupButton : public Component {
public:
    /// Reads the group anew; without offers the button hides.
    void Rebuild();
    void SecondsUpdate();

private:
    void OnDisable() override { icon_.Clear(); }
    void ChooseOffer();
    float SecondsLeft() const { return chosen_ ? chosen_->secondsLeft() : 0; }

    std::vector<GroupOffer> offers_;
    std::optional<GroupOffer> chosen_;
    PrefabSlot icon_;
};

}  // namespace bellhop
