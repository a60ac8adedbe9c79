#pragma once

#include <string>

namespace bellhop {

/// The host's answer to a login.
struct LoginUserInfo {
    /// 0 is success.
    int code = 0;
    std::string userId;
    std::string userName;
    /// Never logged.
    std::string token;
    /// The account is bound, so its save is kept in the cloud.
    bool bindStatus = false;
    bool exChange = false;
    std::string msg;
};

}  // namespace bellhop
