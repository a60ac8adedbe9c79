/*
 * Serves the publisher's calls with the host's dialogs and its stored account, so both see the
 * same player. Some dialogs are put straight into the host's queue, which bypasses its call log
 * and scripts; the two policy pages go through Call and obey both.
 */
#include "standin/host/StandInPublisher.h"

#include "framework/text/StringConfMgr.h"
#include "platform/boot/BootTexts.h"
#include "platform/sdk/HostProtocol.h"
#include "standin/host/StandInHost.h"

namespace bellhop {
namespace {

// The age given for any verified player, as the dialog's input is not used; an unverified one has
// age 0.
constexpr int kAdultAge = 18;

}  // namespace

void StandInPublisher::ShowPolicyDialog(Callback<bool> agreed) {
    const auto answered = [this, agreed](HostOutcome outcome, const std::string&) {
        // Set first, so that PolicyAgreed already gives the new answer inside the callback.
        agreed_ = outcome == HostOutcome::Ok;
        agreed(agreed_);
    };
    host_.Show({.prefab = "HostPrivacy", .answered = {this, answered}});
}

void StandInPublisher::ShowAgreementPage() {
    host_.Call(HostMethod::ShowUserAgreement, {});
}

void StandInPublisher::ShowPolicyPage() {
    host_.Call(HostMethod::ShowPrivacy, {});
}

PublisherSdk::User StandInPublisher::CurrentUser() const {
    const HostStore::Account& account = host_.Store().CurrentAccount();
    return {.tourist = !account.verified, .age = account.verified ? kAdultAge : 0, .playerId = account.id};
}

void StandInPublisher::VerifyRealName(Callback<const User&> done) {
    const auto answered = [this, done](HostOutcome outcome, const std::string&) {
        HostStore::Account account = host_.Store().CurrentAccount();
        // A refusal clears the flag here, unlike the host's own Verify, which leaves it alone.
        account.verified = outcome == HostOutcome::Ok;
        host_.Store().Save(account);
        done(CurrentUser());
    };
    host_.Show({.prefab = "HostRealName", .answered = {this, answered}});
}

void StandInPublisher::ShowAgeTip(PageListener listener) {
    host_.Show({.prefab = "HostAgeTip", .answered = {this, listener.closed}});
    // Runs as soon as the dialog is queued, which may be before it reaches the front.
    listener.opened();
}

std::string StandInPublisher::AgeTipText() const {
    return StringConfMgr::GetLanguage(Text::AgeRating);
}

std::string StandInPublisher::HealthTipText() const {
    return StringConfMgr::GetLanguage(Text::HealthAdvice);
}

void StandInPublisher::QuitApp() {
    host_.quit();
}

}  // namespace bellhop
