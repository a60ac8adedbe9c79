#pragma once

#include <string>

#include "engine/core/Weak.h"
#include "engine/scene/Component.h"
#include "standin/host/HostDialog.h"

namespace bellhop {

class StandInHost;

/// Runs the stand-in host in the scene and shows its dialogs, on a canvas above everything that the game draws.
///
/// A dialog's prefab has any of the buttons "content/btnOk", "btnCancel" and "btnFail", and may have the label
/// "content/txtDetail" and the field "content/input".
class HostScreen : public Component {
public:
    explicit HostScreen(StandInHost& host) : host_(host) {}

private:
    void Update() override;
    void Open(const HostDialog& dialog);
    void Answer(HostOutcome outcome);

    StandInHost& host_;
    Weak<Node> view_;
    /// The prefab that `view_` was built from.
    std::string shown_;
};

}  // namespace bellhop
