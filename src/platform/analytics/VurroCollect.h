#pragma once

#include <string>

namespace bellhop {

/// The reports that the distribution platform wants, sent through the host on every channel.
class VurroCollect {
public:
    void ReportVurroStartPlay(int levelId);

    /// `result` is 1 for a win, 2 for a failure and 3 when the player left.
    void ReportVurroEndPlay(int levelId, int result, int milliseconds);
    void ReportVurroAdSceneShow(const std::string& placement);
    void ReportVurroAdRewardClick(const std::string& placement);
    void ReportVurroGameMatch();
    void ReportVurroResourceRequired(const std::string& type, const std::string& value, const std::string& source);
    void ReportVurroResourcesUsed(const std::string& type, const std::string& value);
    void ReportVurroPayment(const std::string& transactionId, const std::string& paymentType,
                            const std::string& currencyType, const std::string& amount);
};

}  // namespace bellhop
