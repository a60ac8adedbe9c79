#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"

namespace bellhop {

class AnimationState;
class Skeleton;
struct TrackEntry;

/// Plays a skeleton's animations by name and keeps one completion callback for each name.
class SpineAniHandle : public Component {
public:
    /// Reads "skeleton", the path of the node that has the skeleton when that is not this one.
    void Read(const Element& fields) override;

    /// Null when there is none.
    Skeleton* GetSkeleton() const;

    /// Plays the animation in place of what is on the track. `action` runs when it first completes, or at once when
    /// there is nothing to play.
    void PlayAniByName(const std::string& name, bool loop = false, Action action = {}, int layer = 0);

    /// Queues the animation after the track's current one and fades into it over `mixdur` seconds.
    void AddAniByName(const std::string& name, bool loop = false, Action action = {}, int layer = 0, float mixdur = 0);

    /// Fades a track out.
    void SetNull(int layer);

    /// Forgets every callback and fades every track out.
    void StopAll();

    /// The animation on track 0, or the empty text.
    std::string GetCurAniName() const;

    void PauseAni() { SetTimeScale(0); }
    void ResumeAni() { SetTimeScale(1); }
    void SetTimeScale(float scale);

    /// Puts the skeleton back as it was when it got its rig.
    void ResetAni();

    /// Unless `reload` is set, a skeleton in the world also drops its animations and shows its setup pose.
    void SetSkin(const std::string& skinname, bool reload);

    void SetGray(bool gray);

    /// Shows the rig at that address; `loadBack` runs when it is in place.
    void ReloadSpine(const std::string& spinePath, Action loadBack = {});

    /// Offers the current rig to SpineLoadMgr as the one at `path`.
    void RecycleSpine(const std::string& path);

private:
    /// Null while there is no skeleton or it has no rig.
    AnimationState* State() const;
    void Await(TrackEntry* entry, const std::string& name, Action action);
    void OnComplete(TrackEntry& entry);

    Weak<Node> skeletonNode_;
    std::map<std::string, Action> aniCallBackMap_;
};

}  // namespace bellhop
