// Every flow that grants or spends, played by a player whose counts all stand at the bound, leaves them within it.

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "framework/save/DataKey.h"
#include "framework/save/PlayerPrefsKey.h"
#include "tests/app/StoredBounds.h"
#include "tests/app/Sweep.h"
#include "tests/shop/ShopTest.h"

namespace bellhop {
namespace {

/// The first hotel, in which the flows play.
constexpr const char* kFlowsHotel = "11";

/// A count that a flow needs below the bound to reach its screen, with why.
struct KeptBelow {
    std::string_view flow;
    std::string_view key;
    std::string_view why;
};

const KeptBelow kKeptBelow[] = {
    {"StoreDailyDiamonds", "receivedfreegifttimes", "at the bound the day's chain of free diamonds is all taken"},
    {"WinStreakGift", "winstreakreceivegift", "at the bound every gift of the streak is taken"},
    {"GiftBagSecondTwin", "TotalConsumRMB",
     "a player who has paid is offered more packs, which move the twin's button"},
};

bool KeptBelowFor(std::string_view flow, std::string_view key) {
    return std::ranges::any_of(kKeptBelow, [&](const KeptBelow& kept) { return kept.flow == flow && kept.key == key; });
}

/// Steps that set every count of the record that holds one value, and the first hotel's losses, to the largest count:
/// each sum or product that the flow makes of one of them must stop there.
std::string CountsAtTheBound(std::string_view flow) {
    const int largest = std::numeric_limits<int>::max();
    std::string steps = fmt::format("set {}_{} {}\n", PlayerPrefsKey::LevelFailNum.key, kFlowsHotel, largest);
    for (const DataKey& key : PlayerPrefsKey::GetDataKeyDic()) {
        if (key.InRecord() && key.cloudValue == CloudValue::Count && key.cloudId == CloudId::None &&
            !KeptBelowFor(flow, key.key)) {
            steps += fmt::format("set {} {}\n", key.key, largest);
        }
    }
    return steps;
}

/// The pairs of the save whose key holds an int, bounded as the sweeps bound them; the flows set some times of their
/// own, which this leaves to the sweeps.
std::string IntsOutOfBounds(const SaveState& save) {
    std::string faults;
    for (const auto& [key, value] : save) {
        const DataKey* catalogued = PlayerPrefsKey::GetDataKey(PlayerPrefsKey::GetDefKey(key));
        if (catalogued && catalogued->localSaveType == SaveType::Int) {
            const std::string fault = OutOfBounds(key, value, Time::UnixNow());
            faults += fault.empty() ? "" : fmt::format("\n  {}: {} ({})", key, value, fault);
        }
    }
    return faults;
}

class CountsAtTheBoundTest : public ShopTest, public testing::WithParamInterface<SweptFlow> {};

TEST_P(CountsAtTheBoundTest, AFlowPlayedWithEveryCountAtTheBoundEndsWithinIt) {
    const SweptFlow& flow = GetParam();
    // The flow's own starting values, which it needs to reach its screen, come after the bound.
    Play(CountsAtTheBound(flow.name));
    Play(flow.save);
    Play(flow.screen);
    Play(flow.act);
    Play(flow.settle);
    Play("hub");
    EXPECT_EQ(IntsOutOfBounds(ReadSave(driver.Options().engine.profile)), "");
}

INSTANTIATE_TEST_SUITE_P(Flows, CountsAtTheBoundTest, testing::ValuesIn(SweptFlows()),
                         [](const testing::TestParamInfo<SweptFlow>& info) { return info.param.name; });

}  // namespace
}  // namespace bellhop
