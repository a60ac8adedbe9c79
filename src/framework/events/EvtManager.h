#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/events/Args.h"
#include "framework/events/EvtName.h"

namespace bellhop {

/// The event bus. Handlers run in order of registration; one added during a dispatch runs in that dispatch, and one
/// removed before its turn does not.
class EvtManager : public Singleton<EvtManager> {
public:
    /// Takes the arguments, or nothing.
    using Handler = Callback<const Args&>;

    /// Refuses, with a warning, a handler that is already listening to that event.
    void AddListener(std::string_view eventName, Handler handler);
    void RemoveListener(std::string_view eventName, const Handler& handler);

    /// Removes every handler of every event.
    void RemoveListener();

    void DispatchEvent(std::string_view eventName, const Args& datas = {});

private:
    // Entries are never erased, so a dispatch can rely on its list whatever its handlers do.
    std::map<std::string, Signal<const Args&>, std::less<>> events_;
};

}  // namespace bellhop
