#pragma once

#include <cstddef>
#include <stdexcept>

#include "engine/core/Tracked.h"

namespace bellhop {

/// A pointer to a Tracked object that somebody else owns. It reads as null once that object's life has ended.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), life_(object ? object->Life() : LifeToken()) {}

    T* Get() const { return life_.Alive() ? object_ : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.Alive()) {
            throw std::logic_error("an empty weak handle was followed");
        }
        return *object_;
    }

private:
    T* object_ = nullptr;
    LifeToken life_;
};

}  // namespace bellhop
