#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "level/config/ActorType.h"

namespace bellhop {

/// The badge that marks a tapped stop: blue for the waiter and yellow for the receptionist. Its digits are sprites of
/// the same atlas as the badge, so that any number of badges are drawn in one batch.
class OrderText : public Component {
public:
    /// `text` holds digits and "+".
    void SetText(std::string_view text, ActorType staff);

protected:
    void OnDisable() override { appeared_ = false; }

private:
    /// How much of a digit's box its glyph takes up; the rest is outline and margin.
    static constexpr float kAdvanceShare = 0.66F;

    void LayOut(std::string_view text, std::string_view colour);

    bool appeared_ = false;
};

}  // namespace bellhop
