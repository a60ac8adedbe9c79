#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

/// Plays a fixed sound when its node's button is clicked or its toggle is switched on.
class PlayAudioClips : public Component {
public:
    void Read(const Element& fields) override;

    void OnClic();
    void OnMusicChange(bool value);

    int id = 0;

protected:
    void Start() override;
};

}  // namespace bellhop
