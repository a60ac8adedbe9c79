#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"

namespace bellhop {

/// What the game needs of the distribution platform's publisher and anti-addiction SDKs.
class PublisherSdk : public Service<PublisherSdk> {
public:
    struct Settings {
        bool debug = false;
        /// On Android.
        std::string channel;
        /// On iOS.
        std::string iosAppId;
        std::string appleAppId;
    };

    struct User {
        bool tourist = true;
        int age = 0;
        std::string playerId;
    };

    struct PageListener {
        Action opened;
        Callback<const std::string&> failed;
        Action closed;
    };

    using Permissions = std::vector<std::string>;

    virtual ~PublisherSdk() = default;

    virtual void Start(const Settings& settings) = 0;

    virtual bool PolicyAgreed() const = 0;
    virtual void ShowPolicyDialog(Callback<bool> agreed) = 0;
    virtual void ShowAgreementPage() = 0;
    virtual void ShowPolicyPage() = 0;

    virtual bool Granted(const Permissions& permissions) const = 0;
    virtual void AskPermissions(const Permissions& permissions, Callback<const Permissions&> denied) = 0;

    virtual User CurrentUser() const = 0;
    virtual void VerifyRealName(Callback<const User&> done) = 0;

    /// Whether the SDK shows its own page when a minor's play time is up.
    virtual void SetTimeLimitPage(bool automatic) = 0;

    virtual void ShowAgeTip(PageListener listener) = 0;
    virtual bool HasAgeTipIcon() const = 0;
    virtual std::string AgeTipText() const = 0;
    virtual std::string HealthTipText() const = 0;

    virtual void QuitApp() = 0;
};

}  // namespace bellhop
