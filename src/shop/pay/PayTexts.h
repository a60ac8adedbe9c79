/*
 * Gives names to the text ids that the purchase code hands to popups and StringConfMgr.
 */
#pragma once

namespace bellhop::Text {
inline constexpr int PurchaseUnderWay = 10968;
inline constexpr int OrderRefused = 10980;
inline constexpr int OrderServerUnreachable = 10981;
inline constexpr int RequestingOrder = 70021;
inline constexpr int UndeliveredPurchases = 70026;
}  // namespace bellhop::Text
