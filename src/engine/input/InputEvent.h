#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace bellhop {

/// The keys that mean something to the game. Escape is the back key; the rest edit text.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End };

/// One thing that the player or the desktop did.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        /// Text was typed, pasted, or confirmed in an input method.
        Text,
        /// The unconfirmed text of an input method changed.
        Composition,
        FocusGained,
        FocusLost,
        /// The window was minimised or hidden.
        Hidden,
        Shown,
        Quit,
    };

    Type type = Type::PointerMove;
    /// In screen points.
    Vec2 position;
    /// Notches; positive away from the player.
    float wheel = 0;
    Key key = Key::Escape;
    std::string text;
};

}  // namespace bellhop
