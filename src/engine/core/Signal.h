#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace bellhop {

/// Callbacks that run in the order they were added. A handler may add or remove handlers while it runs: one that is
/// added runs in the same emission, one that is removed before its turn does not.
template <class... Params>
class Signal {
public:
    using Handler = Callback<Params...>;

    /// Adds the handler, unless an equal one is there already; answers whether it did.
    bool Add(Handler handler) {
        if (Contains(handler)) {
            return false;
        }
        Compact();
        handlers_.push_back(std::move(handler));
        return true;
    }

    void Remove(const Handler& handler) {
        if (const auto found = std::ranges::find(handlers_, handler); found != handlers_.end()) {
            *found = nullptr;
        }
    }

    void Clear() { std::ranges::fill(handlers_, Handler()); }

    bool Contains(const Handler& handler) const { return std::ranges::find(handlers_, handler) != handlers_.end(); }

    bool Empty() const {
        return std::ranges::none_of(handlers_, [](const Handler& handler) { return static_cast<bool>(handler); });
    }

    void Emit(Params... params) {
        ++emissions_;
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            handlers_[i](params...);
        }
        --emissions_;
        Compact();
    }

private:
    void Compact() {
        if (emissions_ == 0) {
            std::erase_if(handlers_, [](const Handler& handler) { return !handler; });
        }
    }

    std::vector<Handler> handlers_;
    int emissions_ = 0;
};

}  // namespace bellhop
