#include "playtest/data/DataCheck.h"

namespace bellhop {

void CheckHubTables([[maybe_unused]] DataCheck& check) {
    // One check for each table.
}

}  // namespace bellhop
