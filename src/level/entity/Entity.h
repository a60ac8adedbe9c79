#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Tracked.h"
#include "engine/core/Weak.h"
#include "framework/time/TimerData.h"
#include "level/entity/AniControl.h"

namespace bellhop {

class Node;

/// An animation as level logic asks for it and, after GetAniName, as a skeleton knows it.
struct AniRequest {
    std::string name;
    bool loop = false;
    int layer = 0;
};

/// Anything in a hotel that level logic drives: it has a scene object and may have a skeleton.
class Entity : public Tracked {
public:
    /// The level's pause.
    virtual void OnPause() {}
    virtual void OnResume();

    /// The tutorial's freeze of the entity's own timers.
    virtual void PauseTime() {}
    virtual void ResumeTime() {}

    /// Runs on resuming when `loadBack_` was set during the pause.
    virtual void LoadBackWhenPause() {}

    virtual void ChangeGuideSpeed(float sc) { guideAddSpeed = sc; }

    virtual void PlayAni(std::string_view aniName, Action done = {}, bool loop = false, int layer = 0);

    /// Queues an animation after the current one.
    virtual void AddAni(std::string_view aniName, Action done = {}, bool loop = false, int layer = 0, float mixdur = 0);

    void PauseAni() { aniCtl.PauseAni(); }
    void ResumeAni() { aniCtl.ResumeAni(); }
    void StopAllAni() { aniCtl.StopAllAni(); }
    void SetAniNull(int layer) { aniCtl.SetAniNull(layer); }

    /// Turns a generic name into this skeleton's own; an empty name plays nothing.
    virtual void GetAniName(AniRequest&) const {}

    virtual void ResetData() {}
    virtual void RestTimer() {}

    /// Releases the scene object.
    virtual void Destory();

    /// A one-shot timer that stands still while the level is paused.
    static TimerData AddTimer(float delay, Action action);

    Weak<Node> gameObject;
    AniControl aniCtl;
    /// The generic name last given to PlayAni.
    std::string curAniName;
    float guideAddSpeed = 1;

protected:
    bool loadBack_ = false;
};

}  // namespace bellhop
