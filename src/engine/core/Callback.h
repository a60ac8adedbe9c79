#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Tracked.h"

namespace bellhop {

/// Stands in the owner's place for a callable that captures nothing that can go away.
inline constexpr struct Unowned {
} kUnowned;

/// Something to call later, bound to an owner and skipped once that owner is gone.
///
///     Action a{this, &Shop::Refresh};           // equal to any other {this, &Shop::Refresh}, so it can be removed
///     Action b{this, [this, id] { Buy(id); }};  // equal only to its own copies
///     Action c{kUnowned, [] { ... }};
///
/// The method or lambda takes either all of the arguments or none. Calling an empty callback does nothing.
template <class... Params>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method]([[maybe_unused]] Params... params) {
              if constexpr (std::is_invocable_v<Method, Owner*, Params...>) {
                  (owner->*method)(std::forward<Params>(params)...);
              } else {
                  (owner->*method)();
              }
          }) {
        static_assert(sizeof(method) <= sizeof(MethodBytes));
        target_->isMethod = true;
        std::memcpy(target_->method.data(), &method, sizeof(method));
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(const Tracked* owner, Function function)
        : Callback(kUnowned, std::move(function)) {
        target_->owner = owner;
        target_->life = owner->Life();
    }

    template <class Function>
    Callback(Unowned, Function function) : target_(std::make_shared<Target>()) {
        if constexpr (std::is_invocable_v<Function&, Params...>) {
            target_->function = std::move(function);
        } else {
            target_->function = [function = std::move(function)](Params...) mutable { function(); };
        }
    }

    /// True while there is something to call and its owner lives.
    explicit operator bool() const { return target_ && (!target_->owner || target_->life.Alive()); }

    void operator()(Params... params) const {
        if (*this) {
            // The callee may overwrite or destroy this callback while it runs.
            const std::shared_ptr<Target> running = target_;
            running->function(std::forward<Params>(params)...);
        }
    }

    /// Empties the callback and then calls what it held, so that the callee may store a new one in its place.
    void CallOnce(Params... params) { std::exchange(*this, nullptr)(std::forward<Params>(params)...); }

    bool operator==(const Callback& other) const {
        if (target_ == other.target_) {
            return true;
        }
        return *this && other && target_->isMethod && other.target_->isMethod &&
               target_->owner == other.target_->owner && target_->method == other.target_->method;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Target {
        std::function<void(Params...)> function;
        const Tracked* owner = nullptr;
        LifeToken life;
        bool isMethod = false;
        MethodBytes method{};
    };

    std::shared_ptr<Target> target_;
};

using Action = Callback<>;

}  // namespace bellhop
