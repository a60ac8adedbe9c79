/*
 * Each level has a plain overload that writes a finished message and a template that formats one
 * and hands it to the plain overload. Verbose is asked before formatting, so a muted line costs no
 * formatting.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace bellhop {

/// The game's log. Lines and warnings appear in the test environments only; errors always do.
class ZLogger {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // First makes at least one argument necessary, so a lone text goes to the plain overload and
    // its braces are printed as they are.
    template <class First, class... Rest>
    static void Log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        if (Verbose()) {
            Log(fmt::format(format, first, rest...));
        }
    }

    template <class First, class... Rest>
    static void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                           const Rest&... rest) {
        if (Verbose()) {
            LogWarning(fmt::format(format, first, rest...));
        }
    }

    template <class First, class... Rest>
    static void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first,
                         const Rest&... rest) {
        // Formats unconditionally, since errors are not muted.
        LogError(fmt::format(format, first, rest...));
    }

private:
    static bool Verbose();
};

}  // namespace bellhop
