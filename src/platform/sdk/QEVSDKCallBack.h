#pragma once

#include <string>
#include <string_view>

#include "framework/core/Singleton.h"

namespace bellhop {

/// The receiver of the host's messages, which the host knows as "qevsdk_callback". It trusts none of them.
class QEVSDKCallBack : public Singleton<QEVSDKCallBack> {
public:
    /// Makes this the receiver of the running host.
    void Listen();

    /// Logs a message and hands it to the method of its name.
    void Receive(std::string_view name, const std::string& text);

private:
    void OnSdkInit(const std::string& result);
    void OnLoginBack(const std::string& json);
    void OnPayBack(const std::string& json);
    void OnHistoryPayBack(const std::string& json);
    void OnRewardAdBack(const std::string& word);
};

}  // namespace bellhop
