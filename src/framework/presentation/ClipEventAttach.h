#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Relays the events of the ClipPlayer on its node to callbacks registered by the event's name.
class ClipEventAttach : public Component {
public:
    /// A name keeps its first callback for as long as that one's owner lives.
    void SetEventBack(std::string_view name, Action callback);
    void RemoveEventBack(std::string_view name);

    /// Runs the callback of that name, if there is one.
    void AttachEvent(const std::string& name);

protected:
    void OnCreate() override;

private:
    std::map<std::string, Action, std::less<>> callBackMap_;
};

}  // namespace bellhop
