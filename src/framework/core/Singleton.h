#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Tracked.h"

namespace bellhop {

/// What every plain singleton has. The engine ticks none of them: the hooks run only where GamePlay calls them.
class SingletonBase : public Tracked {
public:
    virtual void Update() {}
    virtual void FixedUpdate() {}

protected:
    /// Runs once, after construction and before the instance is published, so it must not ask for its own Instance.
    virtual void Init() {}

private:
    friend class Singletons;
};

/// The registry that owns every plain singleton.
class Singletons {
public:
    /// Ends the life of every singleton and then destroys them, the newest first. The next use starts afresh.
    static void Reset();

private:
    template <class T>
    friend class Singleton;

    struct Slot {
        SingletonBase* instance = nullptr;
        bool building = false;
    };

    static void Build(Slot& slot, SingletonBase* (*create)(), const std::type_info& type);
};

template <class Row, class S>
class TableManager;

/// The base of a service or model of which there is one, created on first use.
template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        if (!slot_.instance) {
            Singletons::Build(slot_, &Create, typeid(T));
        }
        return static_cast<T&>(*slot_.instance);
    }

    /// Whether the instance is there, for destructors that must not bring it back.
    static bool Exists() { return slot_.instance != nullptr; }

private:
    friend T;
    // A table's manager stands between the singleton and its class.
    template <class Row, class S>
    friend class TableManager;

    Singleton() = default;

    static SingletonBase* Create() { return new T(); }

    static inline Singletons::Slot slot_{nullptr, false};
};

}  // namespace bellhop
