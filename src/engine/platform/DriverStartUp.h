#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace bellhop {

/// Held while the system's display drivers start. They never free some of what they allocate then, and are unloaded
/// before the leak checker looks, so it cannot be told to ignore them by name.
#ifdef __SANITIZE_ADDRESS__
using DriverStartUp = __lsan::ScopedDisabler;
#else
struct DriverStartUp {};
#endif

}  // namespace bellhop
