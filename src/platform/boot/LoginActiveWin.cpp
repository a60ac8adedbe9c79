/*
 * Takes the player from the start of the SDK to the loaded level, with phase_ as the gate between
 * the steps. OnSDKInited asks for the time and the resources; when both are there, AskConsent
 * leads to OnConsent, and OfferLogin shows the buttons once the bar is full too. LogIn,
 * OnLoginEnd, OnPlayerDataUpdated and StartGame then carry on through events. OnLoginEnd and
 * OnPlayerDataUpdated ignore an event that comes in the wrong phase. Fail and OnLevelLoaded both
 * end the work through StopLoading.
 */
#include "platform/boot/LoginActiveWin.h"

#include <array>

#include "engine/controls/Button.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/core/GamePlay.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/resources/ResMgr.h"
#include "framework/save/DataUtils.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/boot/BootTexts.h"
#include "platform/cloud/HttpUtils.h"
#include "platform/sdk/HostProtocol.h"
#include "platform/sdk/SDKInterface.h"
#include "platform/sdk/SDKMgr.h"
#include "platform/sdk/VurrSDK.h"
#include "ui/popups/SurePopWin.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

// These are shown before the string table has loaded, or when it never does.
constexpr std::array kTips{"正在邀请客人共享晚宴",
                           "正在与开发商沟通新的酒店方案",
                           "员工们正在整理着装",
                           "后厨正在准备食材",
                           "正在大力宣传我们的酒店文化",
                           "老板,最近酒店事业蒸蒸日上,继续加油!",
                           "老板下一个酒店准备怎样打理呢？"};
constexpr const char* kStartCaption = "开始游戏";
constexpr const char* kLoginCaption = "微信登录";
constexpr const char* kSdkFailed = "初始化失败，请重试";
constexpr const char* kDownloading = "同步游戏数据";
constexpr const char* kNetworkFailed = "网络好像开小差了，请检查重试";
constexpr const char* kHotelFailed = "酒店没能打开，请重新安装游戏";

constexpr const char* kWaiterPrefab = "Assets/Prefabs/Windows/LoginWinWaiter.prefab";
constexpr float kTipSeconds = 3;

}  // namespace

void LoginActiveWin::OnCreate() {
    imgGress_ = node().Require<Image>("imgGress");
    txtInit_ = node().Require<Label>("txtInit");
    txtHealth_ = node().Require<Label>("txtHealth");
    txtPlayGame_ = node().Require<Label>("btnPlayGame/Text");
    objPlayGame_ = &node().At("btnPlayGame");
    objQuickGame_ = &node().At("btnQuickGame");
    objPlayGame_->Require<Button>()->onClick.Add({this, [this] { LogIn(LoginType::weixin); }});
    objQuickGame_->Require<Button>()->onClick.Add({this, [this] { LogIn(LoginType::youke); }});
    node().Require<Button>("btnAgeTip")->onClick.Add({&VurrSDK::Instance(), &VurrSDK::ShowAgeTip});

    txtPlayGame_->SetText(kStartCaption);
    objPlayGame_->SetActive(false);
    objQuickGame_->SetActive(false);
}

void LoginActiveWin::Start() {
    ResMgr::Instance().InstantiateAsync(kWaiterPrefab, {this, &LoginActiveWin::OnWaiterLoaded}, &node());

    // The handlers end with this component's life.
    EvtManager& events = EvtManager::Instance();
    events.AddListener(EvtName::OnSDKInited, {this, &LoginActiveWin::OnSDKInited});
    events.AddListener(EvtName::OnTimeInited, {this, &LoginActiveWin::OnTimeInited});
    events.AddListener(EvtName::OnResInited, {this, &LoginActiveWin::OnResInited});
    events.AddListener(EvtName::LoginEnd, {this, &LoginActiveWin::OnLoginEnd});
    events.AddListener(EvtName::OnPlayerDataUpdated, {this, &LoginActiveWin::OnPlayerDataUpdated});
    events.AddListener(EvtName::OnLevelLoaded, {this, &LoginActiveWin::OnLevelLoaded});

    // Set before the bar starts, so that its first move is already heard.
    bar_.moved = {this, &LoginActiveWin::OnBarMoved};
    bar_.Start();
    tipTimer_ = TimerMgr::Instance().AddLoopTimer(kTipSeconds, {this, &LoginActiveWin::PickTip});

    GameStartConfigs::Instance().InitData();
    // Comes after the listeners, because the answer arrives as OnSDKInited, and one raised at once
    // would otherwise be missed.
    SDKMgr::Instance().InitSDK();
}

void LoginActiveWin::OnWaiterLoaded(Node* waiter) {
    // Without the waiter the screen simply goes on, as nothing else here depends on it.
    if (waiter) {
        // In front of the scenery and behind the controls.
        waiter->SetSiblingIndex(1);
    }
}

void LoginActiveWin::OnBarMoved() {
    imgGress_->fill.amount = bar_.Fill();
    // The bar can still move after it is full: its targets run 0.1, 0.39, 0.68, 0.97, 1.26. From
    // Downloading on, the label holds a status that a tip must not replace, so this relies on the
    // order of the values of Phase.
    if (phase_ < Phase::Downloading) {
        txtInit_->SetText(kTips[tipIndex_]);
    }
    OfferLogin();
}

void LoginActiveWin::PickTip() {
    // Only the index changes here; the new tip shows with the bar's next move.
    tipIndex_ = Random::Index(kTips);
}

void LoginActiveWin::OnSDKInited(const Args& args) {
    // Only the first answer counts, so a repeated event can't start the time and resource requests
    // again.
    EvtManager::Instance().RemoveListener(EvtName::OnSDKInited, {this, &LoginActiveWin::OnSDKInited});
    if (!args.Get<bool>(0)) {
        Fail(kSdkFailed);
        return;
    }
    // The time and the resources may arrive in either order; each handler sets its flag and calls
    // AskConsent, and the later one gets through.
    TimeUtils::Instance().InitTime({&HttpUtils::Instance(), &HttpUtils::GetTime});
    ResMgr::Instance().InitStartRes({this, [] { GuideCompontent::Instance().InitGuideConfig(); }});
}

void LoginActiveWin::OnTimeInited() {
    timeInited_ = true;
    AskConsent();
}

void LoginActiveWin::OnResInited() {
    // The string table is loaded by now, so texts can be taken from it by id.
    txtHealth_->SetText(StringConfMgr::GetLanguage(Text::HealthAdvice));
    SoundMgr::Instance().PlaySound(Sound::BootMusic);
    resInited_ = true;
    AskConsent();
}

void LoginActiveWin::AskConsent() {
    if (!timeInited_ || !resInited_) {
        return;
    }
    // Nobody is asked when the configuration doesn't want it or when consent has been stored
    // before.
    if (!GameStartConfigs::Instance().showAgreement || Preferences::HasKey(kConsentKey)) {
        OnConsent();
        return;
    }
    UIUtils::ShowSurePop(StringConfMgr::GetLanguage(Text::Consent), {this, &LoginActiveWin::OnConsent});
    if (auto* popUp = WindowMgr::Instance().GetWindow<SurePopWin>(WinName::SurePop)) {
        popUp->SetLinkClickBack({this, &LoginActiveWin::OpenDocument});
    }
    // The bar runs on these timers, so it stands still while the question is open. OnConsent has
    // to resume them, or the bar would never fill and no login would be offered.
    TimerMgr::Instance().Pause();
}

// The link names come from the consent text; an unknown one does nothing.
void LoginActiveWin::OpenDocument(const std::string& link) {
    if (link == "user") {
        WindowMgr::Instance().OpenWin(WinName::Protocol, {Text::UserAgreementTitle, Text::UserAgreementBody});
    } else if (link == "yinsi") {
        WindowMgr::Instance().OpenWin(WinName::Protocol, {Text::PrivacyPolicyTitle, Text::PrivacyPolicyBody});
    }
}

void LoginActiveWin::OnConsent() {
    // Stored only where the agreement is shown, so a player who was never asked isn't recorded as
    // having agreed.
    if (GameStartConfigs::Instance().showAgreement) {
        Preferences::SetInt(kConsentKey, 1);
    }
    consented_ = true;
    TimerMgr::Instance().Resume();
    // The bar may be full already, and then no further move might come to offer the login.
    OfferLogin();
}

// Called on each move of the bar and on consent, so whichever condition is met last opens the
// login. Leaving Loading makes this happen only once.
void LoginActiveWin::OfferLogin() {
    if (phase_ != Phase::Loading || !consented_ || !bar_.Full()) {
        return;
    }
    phase_ = Phase::Offering;
    txtPlayGame_->SetText(kLoginCaption);
    objPlayGame_->SetActive(true);
    // The second button, which logs in as youke, is offered only while no WeChat account is bound.
    objQuickGame_->SetActive(!SDKInterface::Instance().IsBindWeiChat());
}

void LoginActiveWin::LogIn(std::string_view loginType) {
    SDKInterface& bridge = SDKInterface::Instance();
    // The phase and the buttons stay as they are, so the player can press again after the
    // real-name step.
    if (!bridge.IsRealName()) {
        bridge.RealName();
        return;
    }
    // Set before Login is called, since OnLoginEnd drops an answer that finds another phase.
    phase_ = Phase::LoggingIn;
    objPlayGame_->SetActive(false);
    objQuickGame_->SetActive(false);
    bridge.Login(loginType);
}

void LoginActiveWin::OnLoginEnd(const Args& args) {
    if (phase_ != Phase::LoggingIn) {
        return;
    }
    if (args.Get<bool>(0)) {
        // Has to come before the sync, whose answer is accepted only in this phase, and it keeps
        // the tips from replacing the text set below.
        phase_ = Phase::Downloading;
        SDKInterface::Instance().CheckHistoryPay();
        txtInit_->SetText(kDownloading);
        DataUtils::InitDataVersion();
        DataUtils::SyncServerData();
    } else if (loginRetries_ > 0) {
        // Each failure uses up one retry and brings the login button back. With 2 retries, the
        // third failure ends in Fail.
        --loginRetries_;
        phase_ = Phase::Offering;
        objPlayGame_->SetActive(true);
    } else {
        Fail(kNetworkFailed);
    }
}

void LoginActiveWin::OnPlayerDataUpdated(const Args& args) {
    if (phase_ != Phase::Downloading) {
        return;
    }
    if (args.Get<bool>(0)) {
        StartGame();
    } else {
        Fail(kNetworkFailed);
    }
}

void LoginActiveWin::StartGame() {
    phase_ = Phase::Starting;
    DataUtils::InitCompontentsData();
    DataCollectMgr::Instance().InitStatsProperty();
    GamePlay::Instance()->started = true;
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::Login;
    // Only a failure is reported through this callback; success arrives as the OnLevelLoaded
    // event.
    LevelMgr::Instance().LoadLevel({this, &LoginActiveWin::OnLevelFailed});
}

void LoginActiveWin::OnLevelFailed() {
    // The saved progress names only hotels of the tables, so the game's own files are what is missing.
    ZLogger::LogError("The hotel {} could not be loaded", LevelCompontents::Instance().CurChapter());
    Fail(kHotelFailed);
}

void LoginActiveWin::OnLevelLoaded() {
    // Stops the bar and the tip timer before the node they draw on is destroyed.
    StopLoading();
    node().Destroy();
}

// Final for this screen: it runs while both login buttons are hidden, and Stopped keeps later
// events from going on. The loading is stopped first, so no tip replaces the message.
void LoginActiveWin::Fail(std::string_view status) {
    StopLoading();
    txtInit_->SetText(std::string(status));
}

void LoginActiveWin::StopLoading() {
    phase_ = Phase::Stopped;
    bar_.Stop();
    tipTimer_.Reset();
}

}  // namespace bellhop
