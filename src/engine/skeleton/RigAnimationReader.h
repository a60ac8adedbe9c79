#pragma once

#include <string_view>

#include "engine/data/Element.h"
#include "engine/skeleton/Rig.h"

namespace bellhop {

class RigSprites;

/// Reads one <Animation> of a rig whose bones, and whose earlier animations, are known.
class RigAnimationReader {
public:
    RigAnimationReader(const Element& element, const Rig& rig, RigSprites& sprites);

    /// The animation, as yet without a name. Throws ContentError.
    RigAnimation Read();

private:
    void Inherit(std::string_view baseName);
    void Put(RigTimeline timeline);
    void ReadEvents(std::string_view text);
    RigTimeline ReadTimeline(std::string_view target, std::string_view text);
    RigTimeline::Key ReadKey(std::string_view word, RigTimeline::Property property, float evenProgress);
    RigTimeline::Value ReadValue(std::string_view text, RigTimeline::Property property);
    float ReadProgress(std::string_view time) const;

    const Element& element_;
    const Rig& rig_;
    RigSprites& sprites_;
    RigAnimation animation_;
    Ease ease_ = Ease::InOutSine;
};

}  // namespace bellhop
