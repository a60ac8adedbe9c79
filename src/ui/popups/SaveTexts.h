/*
 * String table ids of the two lines in the save notice.
 */
#pragma once

namespace bellhop::Text {
inline constexpr int SaveFailing = 10982;
inline constexpr int SaveRetrying = 10983;
}  // namespace bellhop::Text
