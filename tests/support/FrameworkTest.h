#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"

namespace bellhop {

/// The shipped data folder.
std::filesystem::path ShippedDataFolder();

/// The fixture for models that need no scene: a clock at noon on Thursday 5 March 2026, a seeded random source, an
/// empty save and fresh singletons. An error in the log that the test has not taken fails it.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    /// Supplies the shipped tables and start settings.
    static void UseShippedData();

    /// Supplies one table, line by line, in place of any other of that name.
    static void SetTable(std::string name, std::initializer_list<std::string_view> lines);

    /// One frame of that length, in which the timers run.
    void Frame(double seconds);

    LogCapture log;
    Time time;
    Random random{1};
    Preferences preferences;
};

}  // namespace bellhop
