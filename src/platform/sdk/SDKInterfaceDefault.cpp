/*
 * Reports success to SDKMgr or AdMgr inside the request itself, so a caller's state and callbacks
 * must be in place before it asks.
 */
#include "platform/sdk/SDKInterfaceDefault.h"

#include "platform/sdk/SDKMgr.h"
#include "shop/ads/AdMgr.h"

namespace bellhop {

void SDKInterfaceDefault::Init() {
    SDKMgr::Instance().OnInitSDK(true);
}

void SDKInterfaceDefault::Login(std::string_view) {
    // This overload carries no LoginUserInfo, so such a login leaves SDKMgr::BindAccount nothing
    // to bind.
    SDKMgr::Instance().LoginResult(true);
}

void SDKInterfaceDefault::Pay(int productId, int num) {
    SDKMgr::Instance().OnPayBack(true, productId, num, false, "");
}

void SDKInterfaceDefault::ShowRewardVideo() {
    AdMgr::Instance().OnRewardResult(true);
}

}  // namespace bellhop
