#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// The base of a scene component of which there is one. A subclass's OnCreate calls this one first.
template <class T>
class SingletonMono : public Component {
public:
    /// The one created last; null before that and once it is destroyed.
    static T* Instance() { return static_cast<T*>(instance_.Get()); }

protected:
    void OnCreate() override { instance_ = this; }

private:
    friend T;

    SingletonMono() = default;

    static inline Weak<Component> instance_;
};

}  // namespace bellhop
