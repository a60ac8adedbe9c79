#include "platform/analytics/VurroCollect.h"

#include "platform/sdk/AndroidSDKInterface.h"

namespace bellhop {

void VurroCollect::ReportVurroStartPlay(int levelId) {
    AndroidSDKInterface::SDKCall("reportVurroStartPlay", {std::to_string(levelId)});
}

void VurroCollect::ReportVurroEndPlay(int levelId, int result, int milliseconds) {
    AndroidSDKInterface::SDKCall("reportVurroEndPlay",
                                 {std::to_string(levelId), std::to_string(result), std::to_string(milliseconds)});
}

void VurroCollect::ReportVurroAdSceneShow(const std::string& placement) {
    AndroidSDKInterface::SDKCall("reportVurroAdSceneShow", {placement});
}

void VurroCollect::ReportVurroAdRewardClick(const std::string& placement) {
    AndroidSDKInterface::SDKCall("reportVurroRewardClick", {placement});
}

void VurroCollect::ReportVurroGameMatch() {
    AndroidSDKInterface::SDKCall("reportVurroGameMatch");
}

void VurroCollect::ReportVurroResourceRequired(const std::string& type, const std::string& value,
                                               const std::string& source) {
    AndroidSDKInterface::SDKCall("reportVurroResourceRequired", {type, value, source});
}

void VurroCollect::ReportVurroResourcesUsed(const std::string& type, const std::string& value) {
    AndroidSDKInterface::SDKCall("reportVurroResourcesUsed", {type, value});
}

void VurroCollect::ReportVurroPayment(const std::string& transactionId, const std::string& paymentType,
                                      const std::string& currencyType, const std::string& amount) {
    AndroidSDKInterface::SDKCall("reportVurroPayment", {transactionId, paymentType, currencyType, amount});
}

}  // namespace bellhop
