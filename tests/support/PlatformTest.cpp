#include "tests/support/PlatformTest.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/wiring/StandIns.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/FrameworkTest.h"
#include "ui/widgets/AutoSizeImage.h"

namespace bellhop {
// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string PlatformTest::WholeFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

PlatformTest::PlatformTest() {
    // The new rows are appended as plain text, so the shipped table has to end with a line break.
    files.Write("data/store.csv", WholeFile(ShippedDataFolder() / "store.csv") +
                                      "9001,0,1002,60,6,6,1,,0,70017,0,0,0,\r\n"
                                      "9002,1,\"1002,6\",\"10,2\",1,1,0,,0,70018,0,0,0,Test\r\n");
    driver.Options().data = files.Path() / "data";
}

PlatformTest::~PlatformTest() {
    driver.Kill();
}

void PlatformTest::UseSettings(std::string_view json) {
    driver.Options().settings = files.Write("settings.json", json);
}

// The game is closed first, so that the copied files are no longer in use. Copying throws if a
// file is absent, so the game must have run before. Afterwards AnalyticsText and Reports read the
// second profile.
void PlatformTest::UseASecondDevice() {
    driver.Close();
    const std::filesystem::path second = files.Path() / "second";
    std::filesystem::create_directories(second);
    for (const char* file : {StandIns::kBackendFile, StandIns::kHostFile}) {
        std::filesystem::copy(driver.Options().engine.profile / file, second / file);
    }
    driver.Options().engine.profile = second;
}

StandInHost& PlatformTest::Host() {
    return StandIns::Instance().Host();
}

std::vector<HostArguments> PlatformTest::HostCalls(std::string_view method) {
    std::vector<HostArguments> calls;
    for (const StandInHost::Received& call : Host().Calls()) {
        if (call.method == method) {
            calls.push_back(call.arguments);
        }
    }
    return calls;
}

std::string PlatformTest::AnalyticsText() {
    return WholeFile(driver.Options().engine.profile / StandIns::kAnalyticsFile);
}

std::vector<JsonFields::Json> PlatformTest::Reports(std::string_view name) {
    const std::string text = AnalyticsText();
    std::vector<JsonFields::Json> reports;
    // Each line is one JSON object. Trimming removes the final line break, which would otherwise
    // leave an empty last line that does not parse.
    for (const std::string_view line : Split(Trim(text), '\n')) {
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        const JsonFields::Json report = JsonFields::ParseObject(line).value();
        if (JsonFields::Text(report, "event") == name || JsonFields::Text(report, "type") == name) {
            reports.push_back(report.at("properties"));
        }
    }
    return reports;
}

std::vector<std::string> PlatformTest::RewardsShown() {
    const std::vector<Node*> icons = FindNodes("DisplayItemWin/imgCommom");
    const std::vector<Node*> counts = FindNodes("DisplayItemWin/txtNum");
    std::vector<std::string> shown;
    // Icons and counts are paired by position, and a surplus is dropped: three icons with two
    // counts give two entries. An icon without a sprite shows as "-".
    for (std::size_t i = 0; i < std::min(icons.size(), counts.size()); ++i) {
        const Sprite* icon = icons[i]->Require<AutoSizeImage>()->image()->sprite;
        shown.push_back((icon ? icon->name : "-") + " " + counts[i]->Require<Label>()->Text());
    }
    return shown;
}

void PlatformTest::ExpectHas(const JsonFields::Json& report, std::string_view expected) {
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const JsonFields::Json wanted = JsonFields::ParseObject(expected).value();
    for (const auto& [name, value] : wanted.items()) {
        // Values are compared as JSON text, so 6 and 6.0 differ. A property absent from the report
        // counts as null.
        EXPECT_EQ(report.value(name, JsonFields::Json()).dump(), value.dump()) << name;
    }
}

}  // namespace bellhop
