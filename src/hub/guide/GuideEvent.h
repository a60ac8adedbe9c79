#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

/// What a step can do to stage its situation. docs/guide.md lists the parameters.
enum class GuideEvent {
    None,
    EnterMain,
    EnterLevel,
    PauseFightTime,
    ResumeFightTime,
    PauseGuestMove,
    ResumeGuestMove,
    AddFoodToWaiter,
    MoveGuestToRoom,
    MoveGuestToAttach,
    ChangeGuestPatience,
    ChangeRoomToClean,
    CloseWin,
    AddItem,
    MoveWaiterToBorn,
    AddGuestSpeed,
    AddMachineSpeed,
};

/// An event with its parameter.
struct GuideEventData {
    /// Carries the event out. A parameter that does not suit it is logged as an error.
    void DoShowOrHideEvt() const;

    GuideEvent evt = GuideEvent::None;
    std::string param;
};

/// Events between semicolons, each its name and, after a space, its parameter.
bool ParseValue(std::string_view text, std::vector<GuideEventData>& events);

}  // namespace bellhop
