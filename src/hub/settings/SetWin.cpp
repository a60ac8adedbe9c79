/*
 * Draws the settings pop-up and carries out its choices. The window keeps no switch state of its
 * own: the flip functions write to SoundMgr, Preferences or AdMediation, and ShowSwitches reads
 * the state back from there. Wiping the player's data is a chain of callbacks:
 * OnClickClearDataNext asks for confirmation, ClearPlayerData blocks input and sends the request,
 * and OnCloudCleared either gives input back or deletes the local data and quits.
 */
#include "hub/settings/SetWin.h"

#include "engine/controls/InputField.h"
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundMgr.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimerMgr.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/sdk/SDKInterface.h"
#include "shop/ads/AdMediation.h"
#include "shop/packs/GiftCodeComponent.h"
#include "ui/popups/UIUtils.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace Text {
// Ids into the language table. ShowPopAlert takes the id itself, while labels and ShowSurePop need
// the text already looked up through StringConfMgr.
constexpr int SettingsTitle = 10106;
constexpr int CodeRedeemed = 10643;
constexpr int CodeUsed = 10644;
constexpr int CodeUnknown = 10645;
constexpr int DataCleared = 70015;
constexpr int DataNotCleared = 70016;
constexpr int ConfirmClearData = 70019;
}  // namespace Text

namespace {

// CacheComponent binds these two panels and OnShow closes them by the same path. The buttons
// inside them are spelled out in full in CacheComponent, so a renamed panel has to be changed
// there too.
constexpr std::string_view kCodePanel = "content/objExChange";
constexpr std::string_view kClearDataPanel = "content/objClearDataTip";
/// Holds a text while push notices are off.
constexpr std::string_view kPushOffKey = "tuisongkey";
constexpr float kSecondsBeforeQuit = 2;

// The setting is stored inverted: no text under the key means that notices are on, so a player who
// has never touched the switch starts with them on.
bool PushNotices() {
    return Preferences::GetString(kPushOffKey).empty();
}

// Only the presence of a text counts, so "1" is no more than a marker. Turning notices on again
// removes the key instead of writing another value, which PushNotices would also read as off.
void FlipPushNotices() {
    if (PushNotices()) {
        Preferences::SetString(kPushOffKey, "1");
    } else {
        Preferences::DeleteKey(kPushOffKey);
    }
}

void FlipMusic() {
    SoundMgr::Instance().SetMusicSwitch(!SoundMgr::Instance().MusicSwitch());
}

void FlipSound() {
    SoundMgr::Instance().SetAudioSwitch(!SoundMgr::Instance().AudioSwitch());
}

void FlipPersonalisedAds() {
    AdMediation::SetPersonalisedAds(!AdMediation::PersonalisedAds());
}

// Receives the outcome of ClearPlayerData. It uses no member of the window, so it does not depend
// on the settings still being open.
void OnCloudCleared(bool cleared) {
    if (!cleared) {
        // Undoes the block set by ClearPlayerData. Without it a failed request would leave the
        // player unable to click anything.
        WindowMgr::Instance().SetClickStatus(true);
        UIUtils::ShowPopAlert(Text::DataNotCleared);
        return;
    }
    // Input stays blocked to the end, so that nothing is saved again.
    DataUtils::DeleteAll();
    UIUtils::ShowPopAlert(Text::DataCleared);
    // Application::Quit waits for the timer, which leaves the message on screen for two seconds.
    TimerMgr::Instance().AddTimer(kSecondsBeforeQuit, {kUnowned, &Application::Quit}, false);
}

// Input is blocked before the request goes out, so nothing can be clicked while the answer is
// pending. OnCloudCleared must therefore handle both outcomes.
void ClearPlayerData() {
    WindowMgr::Instance().SetClickStatus(false);
    DataUtils::ClearData({kUnowned, &OnCloudCleared});
}

}  // namespace

void SetWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindClose();
    BindSwitch("content/objMain/btnMusic", FlipMusic);
    BindSwitch("content/objMain/btnSound", FlipSound);
    BindSwitch("content/objMain/objHeGui/btnTuiSong", FlipPushNotices);
    BindSwitch("content/objMain/objHeGui/btnTuiJie", FlipPersonalisedAds);
    BindPanel(kCodePanel, "content/objMain/centerBtns/btnShowExchange", "content/objExChange/btnExChangeClose");
    BindPanel(kClearDataPanel, "content/objMain/centerBtns/btnClearData", "content/objClearDataTip/btnClearDataClose");
    BindButton("content/objExChange/btnExchange", {this, &SetWin::OnClickExchange});
    BindButton("content/objClearDataTip/btnClearDataNext", {this, &SetWin::OnClickClearDataNext});
    BindButton("content/objMain/btnCopyAccount",
               {this, [] { Application::SetClipboard(PlayerBaseData::Instance().RoleId()); }});
    BindButton("content/objMain/btnUserAgreement", {this, [] { SDKInterface::Instance().ShowUserAgreement(); }});
    BindButton("content/objMain/btnPrivacyPolicy", {this, [] { SDKInterface::Instance().ShowPrivacy(); }});
}

// Puts two handlers on one button and relies on both being kept and run in the order they were
// bound. The flip has to come first: with music on, it stores off and ShowSwitches then draws
// "music_off". In the reverse order the picture would lag one click behind.
void SetWin::BindSwitch(std::string_view path, void (*flip)()) {
    BindButton(path, {this, flip});
    BindButton(path, {this, &SetWin::ShowSwitches});
}

// The node is looked up once and captured as a pointer by both handlers, so the panel must live as
// long as its buttons do.
void SetWin::BindPanel(std::string_view panel, std::string_view openButton, std::string_view closeButton) {
    Node* node = Child(panel);
    BindButton(openButton, {this, [node] { node->SetActive(true); }});
    BindButton(closeButton, {this, [node] { node->SetActive(false); }});
}

void SetWin::OnShow() {
    WindowBase::OnShow();
    // Both panels start closed whatever state the layout left them in; after that only their open
    // buttons turn them on.
    Child(kCodePanel)->SetActive(false);
    Child(kClearDataPanel)->SetActive(false);
    Widget<Label>("content/txtTile")->SetText(StringConfMgr::GetLanguage(Text::SettingsTitle));
    Widget<Label>("content/objMain/txtAccount")->SetText(PlayerBaseData::Instance().RoleId());
    Widget<Label>("content/objMain/txtVersion")->SetText(GameStartConfigs::Instance().codeVersion);
    ShowSwitches();
    // Saved before the red point check is triggered, so that a check which reads this entry finds
    // that the settings have been opened.
    DataUtils::SaveData(PlayerPrefsKey::SystemWinShow, 1);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::System);
}

// Redraws all four switches from the stored state, on show and after each flip. Music and sound
// have a sprite and a pair of nodes of which exactly one is active; notices and personalised ads
// only swap between the same two sprites.
void SetWin::ShowSwitches() {
    Node& panel = *Child("content/objMain");
    const bool music = SoundMgr::Instance().MusicSwitch();
    UIExp::setSprite(panel.Require<Image>("btnMusic"), music ? "music_on" : "music_off");
    panel.At("btnMusic/objMusicOpen").SetActive(music);
    panel.At("btnMusic/objMusicClose").SetActive(!music);

    const bool sound = SoundMgr::Instance().AudioSwitch();
    UIExp::setSprite(panel.Require<Image>("btnSound"), sound ? "sound_on" : "sound_off");
    panel.At("btnSound/objSoundOpen").SetActive(sound);
    panel.At("btnSound/objSoundClose").SetActive(!sound);

    const auto sprite = [](bool on) { return on ? "tuijian_open" : "tuijian_close"; };
    UIExp::setSprite(panel.Require<Image>("objHeGui/btnTuiSong"), sprite(PushNotices()));
    UIExp::setSprite(panel.Require<Image>("objHeGui/btnTuiJie"), sprite(AdMediation::PersonalisedAds()));
}

// Passes the text on exactly as typed, even when it is empty, and leaves the judgement to
// UseGiftCode. The panel stays open after each result, and only a redeemed code is reported to the
// statistics.
void SetWin::OnClickExchange() {
    const std::string code = Widget<InputField>("content/objExChange/objInputField")->Text();
    switch (GiftCodeComponent::Instance().UseGiftCode(code)) {
        case GiftCodeResult::Unknown:
            UIUtils::ShowPopAlert(Text::CodeUnknown);
            break;
        case GiftCodeResult::AlreadyUsed:
            UIUtils::ShowPopAlert(Text::CodeUsed);
            break;
        case GiftCodeResult::Redeemed:
            UIUtils::ShowPopAlert(Text::CodeRedeemed);
            DataCollectMgr::Instance().CollectStats(DataCollectKey::CdKey, {{"key", code}});
            break;
    }
}

// Closes the panel before the second question appears. Nothing is cleared until that one is
// confirmed too.
void SetWin::OnClickClearDataNext() {
    Child(kClearDataPanel)->SetActive(false);
    UIUtils::ShowSurePop(StringConfMgr::GetLanguage(Text::ConfirmClearData), {kUnowned, &ClearPlayerData});
}

}  // namespace bellhop
