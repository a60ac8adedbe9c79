#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/core/Signal.h"

namespace bellhop {

/// A model's value that windows show live.
template <class T>
class ZProperty {
public:
    /// Takes the old and the new value, or nothing.
    using ValueChangedHandler = Callback<const T&, const T&>;

    const T& Value() const { return value_; }

    /// Stores the value and then tells the handlers, unless it is the current one.
    void SetValue(T value) {
        if (value == value_) {
            return;
        }
        const T old = std::exchange(value_, value);
        changed_.Emit(old, value);
    }

    /// With `tach`, a handler that was not there yet is called at once with the current value.
    void AddChange(const ValueChangedHandler& handler, bool tach = false) {
        if (changed_.Add(handler) && tach) {
            const T current = value_;
            handler(current, current);
        }
    }

    void RemoveChange(const ValueChangedHandler& handler) { changed_.Remove(handler); }
    void Clear() { changed_.Clear(); }

    /// The value's text; "null" for a text property that holds nothing.
    std::string ToString() const {
        const std::string text = fmt::to_string(value_);
        return text.empty() ? "null" : text;
    }

private:
    T value_{};
    Signal<const T&, const T&> changed_;
};

}  // namespace bellhop
