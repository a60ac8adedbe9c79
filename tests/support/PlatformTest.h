#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonFields.h"
#include "playtest/driver/ScratchFolder.h"
#include "standin/host/StandInHost.h"
#include "tests/support/GameTest.h"

namespace bellhop {

/// The whole game, with a view of what it tells the host and the analytics, and a store of two products.
class PlatformTest : public GameTest {
protected:
    /// 60 diamonds for 6 CNY, doubled the first time.
    static constexpr int kDoubledProduct = 9001;
    /// 10 diamonds and 2 revive coins for 1 CNY.
    static constexpr int kPlainProduct = 9002;

    PlatformTest();
    /// Ends the game before its files go: a second device's profile lies among them.
    ~PlatformTest() override;

    /// Start settings, as a JSON object, for the next launch.
    void UseSettings(std::string_view json);

    static StandInHost& Host();

    /// The arguments of each call of that method in this run.
    static std::vector<HostArguments> HostCalls(std::string_view method);

    static std::string WholeFile(const std::filesystem::path& file);

    /// The whole analytics file.
    std::string AnalyticsText();

    /// The properties of each report of that event, or of that type such as "user_set", over all runs.
    std::vector<JsonFields::Json> Reports(std::string_view name);

    /// What the reward window shows, an item a line: its icon and its count, such as "item_1002 60".
    static std::vector<std::string> RewardsShown();

    /// Closes the game and goes on with a second profile that has only the account and the server in common with the
    /// first.
    void UseASecondDevice();

    /// The report has at least the properties of `expected`, a JSON object, each with the whole of its value.
    static void ExpectHas(const JsonFields::Json& report, std::string_view expected);

    ScratchFolder files;
};

}  // namespace bellhop
