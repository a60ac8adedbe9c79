#include "standin/host/HostDialog.h"

#include <utility>

namespace bellhop {

std::optional<HostOutcome> ParseHostOutcome(std::string_view word) {
    using enum HostOutcome;
    constexpr std::pair<std::string_view, HostOutcome> kWords[] = {
        {"ok", Ok},           {"pay", Ok},        {"watch", Ok},  {"cancel", Cancel}, {"skip", Cancel},
        {"fail", Fail},       {"silent", Silent}, {"lost", Lost}, {"twice", Twice},   {"repeat", Repeat},
        {"garbage", Garbage}, {"error", Error},   {"ask", Ask}};
    for (const auto& [name, outcome] : kWords) {
        if (name == word) {
            return outcome;
        }
    }
    return std::nullopt;
}

}  // namespace bellhop
