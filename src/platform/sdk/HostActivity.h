#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"

namespace bellhop {

using HostArguments = std::vector<std::string>;
using HostResult = std::variant<std::monostate, bool, std::int64_t, std::string>;

/// The application that the game runs in: on a phone the activity "com.qev.sdk.MainActivity", on a desktop a
/// stand-in. It is called by method name, and answers by message in a later frame.
class HostActivity : public Service<HostActivity> {
public:
    virtual ~HostActivity() = default;

    /// Throws when the host has no such method or the method fails.
    virtual HostResult Call(std::string_view method, const HostArguments& arguments) = 0;

    /// Takes the host's messages, by name and with their one text.
    Callback<std::string_view, const std::string&> receiver;
};

}  // namespace bellhop
