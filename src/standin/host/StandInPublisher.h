#pragma once

#include "platform/sdk/PublisherSdk.h"

namespace bellhop {

class StandInHost;

/// The stand-in for the publisher's and the anti-addiction SDK, which borrows the stand-in host's dialogs. A desktop
/// has no permissions to grant and no play-time limit.
class StandInPublisher : public PublisherSdk, public Tracked {
public:
    explicit StandInPublisher(StandInHost& host) : host_(host) {}

    void Start(const Settings&) override {}

    bool PolicyAgreed() const override { return agreed_; }
    void ShowPolicyDialog(Callback<bool> agreed) override;
    void ShowAgreementPage() override;
    void ShowPolicyPage() override;

    bool Granted(const Permissions&) const override { return true; }
    void AskPermissions(const Permissions&, Callback<const Permissions&> denied) override { denied({}); }

    User CurrentUser() const override;
    void VerifyRealName(Callback<const User&> done) override;
    void SetTimeLimitPage(bool) override {}

    void ShowAgeTip(PageListener listener) override;
    bool HasAgeTipIcon() const override { return true; }
    std::string AgeTipText() const override;
    std::string HealthTipText() const override;

    void QuitApp() override;

private:
    StandInHost& host_;
    bool agreed_ = false;
};

}  // namespace bellhop
