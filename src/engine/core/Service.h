#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace bellhop {

/// The base of an engine service that all code reaches through `T::Get()`. The Engine owns one of each; a test may
/// construct just the ones it needs. The one constructed last is current until it is destroyed.
template <class T>
class Service {
public:
    static T& Get() {
        if (!current_) {
            throw std::logic_error(std::string("no such service is running: ") + typeid(T).name());
        }
        return static_cast<T&>(*current_);
    }

    static bool Running() { return current_ != nullptr; }

private:
    friend T;

    Service() : previous_(std::exchange(current_, this)) {}
    ~Service() { current_ = previous_; }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static inline Service* current_ = nullptr;
    Service* previous_;
};

}  // namespace bellhop
