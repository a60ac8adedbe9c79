#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "level/entity/ActorControl.h"

namespace bellhop {

class SpineAniHandle;

/// An entity's way to its skeleton. Without a skeleton, or with an empty name, nothing plays and nothing calls back.
class AniControl : public ActorControl {
public:
    /// Drives the skeleton of the actor's scene object.
    void Init(Actor& actor) override;
    void Init(SpineAniHandle* aniHandle);

    /// Whether there is a skeleton to drive.
    explicit operator bool() const;

    void PlayAni(const std::string& name, Action done, bool loop, int layer);
    void AddAni(const std::string& name, Action done, bool loop, int layer, float mixdur);
    void PauseAni();
    void ResumeAni();
    void StopAllAni();
    void SetAniNull(int layer);
    void SetSkin(const std::string& skin, bool reload);
    void ReLoadSpine(const std::string& path, Action loadBack);
    void Recycle() override;

private:
    Weak<SpineAniHandle> aniHandle_;
};

}  // namespace bellhop
