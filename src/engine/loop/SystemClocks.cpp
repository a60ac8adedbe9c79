/*
 * Reads two system clocks as seconds and hands them out as functions.
 */
#include "engine/loop/SystemClocks.h"

#include <time.h>

#include <chrono>

namespace bellhop {
namespace {

double SecondsSinceBoot() {
    timespec now{};
    // CLOCK_BOOTTIME also counts the time the machine is suspended, which CLOCK_MONOTONIC leaves
    // out on Linux.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double CalendarSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClocks SystemClocks::OfMachine() {
    return {SecondsSinceBoot, CalendarSeconds};
}

}  // namespace bellhop
