#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Weak.h"

namespace bellhop {

/// Owns every actor of one kind: those in the level, oldest first, and those waiting to be used again.
template <class T>
class ActorPool {
public:
    /// The actor that has waited longest, or a new one. It is in the level from now on.
    T& Take() {
        if (idle_.empty()) {
            return *live_.emplace_back(std::make_unique<T>());
        }
        T& actor = *live_.emplace_back(std::move(idle_.front()));
        idle_.pop_front();
        return actor;
    }

    /// Takes an actor out of the level. Handles and callbacks made so far no longer reach it.
    void Recycle(T& actor) {
        const auto found = std::ranges::find(live_, &actor, &std::unique_ptr<T>::get);
        if (found != live_.end()) {
            actor.RenewLife();
            idle_.push_back(std::move(*found));
            live_.erase(found);
        }
    }

    /// Destroys every actor and its scene object.
    void Destroy() {
        for (const auto& actor : live_) {
            actor->Destory();
        }
        for (const auto& actor : idle_) {
            actor->Destory();
        }
        live_.clear();
        idle_.clear();
    }

    const std::vector<std::unique_ptr<T>>& Live() const { return live_; }

    /// The first actor in the level that passes the test, or null.
    template <class Test>
    T* Find(Test test) const {
        const auto found = std::ranges::find_if(live_, [&](const auto& actor) { return test(*actor); });
        return found == live_.end() ? nullptr : found->get();
    }

    /// Visits the actors in the level, newest first. The visitor may recycle any of them.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        std::vector<Weak<T>> actors;
        for (auto actor = live_.rbegin(); actor != live_.rend(); ++actor) {
            actors.emplace_back(actor->get());
        }
        for (T* actor : actors) {
            if (actor) {
                std::invoke(visit, *actor);
            }
        }
    }

private:
    std::vector<std::unique_ptr<T>> live_;
    std::deque<std::unique_ptr<T>> idle_;
};

}  // namespace bellhop
