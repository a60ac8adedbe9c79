/*
 * Names for text ids, some of which LoginActiveWin looks up itself while it hands others to a
 * window.
 */
#pragma once

namespace bellhop::Text {
inline constexpr int UserAgreementBody = 70001;
inline constexpr int PrivacyPolicyBody = 70002;
inline constexpr int UserAgreementTitle = 70017;
inline constexpr int PrivacyPolicyTitle = 70018;
inline constexpr int Consent = 70027;
inline constexpr int HealthAdvice = 70028;
inline constexpr int AgeRating = 70101;
}  // namespace bellhop::Text
