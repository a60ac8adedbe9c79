#pragma once

#include <span>

#include "framework/core/Singleton.h"
#include "framework/time/TimerData.h"
#include "level/config/ActorType.h"
#include "ui/widgets/PrefabSlot.h"

namespace bellhop {

class Args;
class Node;

/// What the staff remark on.
enum class SceneDialogType { UpLevel, Login, Victory, Fail, SmallTalk };

/// Has the waiter and the receptionist say a line in the hub, in one speech bubble at a time.
class SceneDialogCompontent : public Singleton<SceneDialogCompontent> {
public:
    /// One of the two speaks, if there is something to say. `installationId` is for UpLevel.
    void ShowDialog(SceneDialogType type, int installationId = 0);
    /// The one who was tapped speaks.
    void SmallTalk(ActorType speaker);
    void HideDialog();

private:
    void Init() override;
    void OnWinHide(const Args& args);
    void KeepBehindWindows();

    /// The first and the last string id to choose from; empty for silence.
    std::span<const int> LinesFor(SceneDialogType type, int installationId);
    std::span<const int> VictoryLines();
    void Say(ActorType speaker, std::span<const int> lines);
    void Fill(Node& bubble, int line);
    void FollowSpeaker();

    PrefabSlot dialog_;
    ActorType speaker_ = ActorType::Waiter;
    TimerData showTimer_;
    /// Victories since the last loss or the last line about a run of them.
    int victory_ = 0;
    /// The installation whose upgrade is still to be remarked on; 0 for none.
    int upid_ = 0;
};

}  // namespace bellhop
