#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"
#include "platform/boot/LoadingBar.h"

namespace bellhop {

class Args;
class Image;
class Label;

/// The boot screen. It leads from the first frame through the host's start, consent, login and the download of the
/// player's record to the hotel, and then removes itself.
class LoginActiveWin : public Component {
public:
    /// The preference that records consent.
    static constexpr std::string_view kConsentKey = "yinsixieyi";

protected:
    void OnCreate() override;
    void Start() override;

private:
    enum class Phase { Loading, Offering, LoggingIn, Downloading, Starting, Stopped };

    void OnSDKInited(const Args& args);
    void OnTimeInited();
    void OnResInited();
    void OnLoginEnd(const Args& args);
    void OnPlayerDataUpdated(const Args& args);
    void OnLevelLoaded();

    void OnWaiterLoaded(Node* waiter);
    void OnBarMoved();
    void PickTip();
    void AskConsent();
    void OpenDocument(const std::string& link);
    void OnConsent();
    void OfferLogin();
    void LogIn(std::string_view loginType);
    void StartGame();

    /// Ends start-up for good.
    void OnLevelFailed();
    void Fail(std::string_view status);
    void StopLoading();

    Image* imgGress_ = nullptr;
    Label* txtInit_ = nullptr;
    Label* txtHealth_ = nullptr;
    Label* txtPlayGame_ = nullptr;
    Node* objPlayGame_ = nullptr;
    Node* objQuickGame_ = nullptr;

    Phase phase_ = Phase::Loading;
    LoadingBar bar_;
    TimerData tipTimer_;
    std::size_t tipIndex_ = 0;
    int loginRetries_ = 3;
    bool timeInited_ = false;
    bool resInited_ = false;
    bool consented_ = false;
};

}  // namespace bellhop
