#include "playtest/driver/HomeZone.h"

#include <gtest/gtest.h>

namespace bellhop {
namespace {

/// Every test runs in the players' zone, whatever the machine's is.
class HomeZone : public testing::Environment {
public:
    void SetUp() override { UseHomeZone(); }
};

[[maybe_unused]] testing::Environment* const kHomeZone = testing::AddGlobalTestEnvironment(new HomeZone);

}  // namespace
}  // namespace bellhop
