#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Label.h"

namespace bellhop {

/// A label whose links, written <a href=target>text</a>, can be tapped while it is touchable.
class LinkImageText : public Label, public PressHandler {
public:
    bool TakesPresses() const override { return touchable; }
    void OnPointerClick(const PointerEvent& event) override;

    /// Raised with the link's target.
    Signal<const std::string&> onHrefClick;
};

}  // namespace bellhop
