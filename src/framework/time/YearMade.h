#pragma once

namespace bellhop {

/// The year in which this build was made, as the build says, which bounds what a clock can read now.
int YearMade();

}  // namespace bellhop
