#include "playtest/data/DataCheck.h"

namespace bellhop {

void CheckShopTables([[maybe_unused]] DataCheck& check) {
    // One check for each table.
}

}  // namespace bellhop
