#include "playtest/data/DataCheck.h"

namespace bellhop {

void CheckLiveOpsTables([[maybe_unused]] DataCheck& check) {
    // One check for each table.
}

}  // namespace bellhop
