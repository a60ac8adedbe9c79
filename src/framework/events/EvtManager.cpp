/*
 * Keeps one Signal for each event name; adding a listener creates the entry, while removing and
 * dispatching only look it up.
 */
#include "framework/events/EvtManager.h"

#include "framework/core/ZLogger.h"

namespace bellhop {

void EvtManager::AddListener(std::string_view eventName, Handler handler) {
    if (!events_[std::string(eventName)].Add(std::move(handler))) {
        ZLogger::LogWarning("添加重复事件:{}", eventName);
    }
}

void EvtManager::RemoveListener(std::string_view eventName, const Handler& handler) {
    if (const auto event = events_.find(eventName); event != events_.end()) {
        event->second.Remove(handler);
    }
}

void EvtManager::RemoveListener() {
    for (auto& [name, handlers] : events_) {
        handlers.Clear();
    }
}

void EvtManager::DispatchEvent(std::string_view eventName, const Args& datas) {
    // Dispatching a name that nobody has registered for does nothing and leaves no entry behind.
    if (const auto event = events_.find(eventName); event != events_.end()) {
        event->second.Emit(datas);
    }
}

}  // namespace bellhop
