/*
 * Hands out the version text that the build defines as BELLHOP_VERSION.
 */
#include "app/Version.h"

namespace bellhop {

std::string_view GameVersion() {
    return BELLHOP_VERSION;
}

}  // namespace bellhop
