/*
 * Hands notices to the player and keeps a failing display from stopping the launch: even an empty
 * `show` throws a std::exception type, which ends as a warning.
 */
#include "app/launch/LaunchNotice.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/ErrorBox.h"

namespace bellhop {

void Tell(const ShowLaunchNotice& show, const LaunchNotice& notice, std::string_view about) {
    try {
        show(notice);
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("the player cannot be shown {}: {}", about, failure.what()));
    }
}

void ShowInErrorBox(const LaunchNotice& notice) {
    ShowErrorBox(notice.title, notice.text);
}

}  // namespace bellhop
