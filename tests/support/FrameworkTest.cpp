/*
 * Gives each test a fixed clock and fresh singletons, then fails it over errors left in the log.
 * Data comes either from the shipped folder or from tables written in the test, and time moves
 * only as Frame advances it.
 */
#include "tests/support/FrameworkTest.h"

#include "framework/core/GameStartConfigs.h"
#include "framework/tables/ConfigsMgr.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {

std::filesystem::path ShippedDataFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/bellhop/data";
}

FrameworkTest::FrameworkTest() : time(static_cast<double>(DateTime(2026, 3, 5, 12).ToUnix())) {
    Singletons::Reset();
    // Follows the reset, which would otherwise discard the anchored instance.
    TimeUtils::Instance().Anchor(DateTime::DeviceNow());
}

FrameworkTest::~FrameworkTest() {
    // Resetting before the check lets errors logged while the singletons go count as well.
    Singletons::Reset();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

void FrameworkTest::UseShippedData() {
    ConfigsMgr::Instance().AddFolder(ShippedDataFolder());
    GameStartConfigs::Instance().Load(ShippedDataFolder() / "settings.json");
}

void FrameworkTest::SetTable(std::string name, std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text.append(line).append("\r\n");
    }
    ConfigsMgr::Instance().AddTextAsset(std::move(name), std::move(text));
}

void FrameworkTest::Frame(double seconds) {
    // The clock moves first, so a timer due within this frame runs in it.
    time.Advance(seconds);
    TimerMgr::Instance().Update();
}

}  // namespace bellhop
