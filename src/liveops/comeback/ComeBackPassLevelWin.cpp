/*
 * Shows the challenge's progress as a bar and offers one button with two uses: it claims the
 * reward once the challenge is won, and until then leads to the next level. All figures are read
 * from ComeBackCompontent in OnShow, so the window shows the state of the moment it opened.
 */
#include "liveops/comeback/ComeBackPassLevelWin.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/comeback/ComeBackCompontent.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace Text {
constexpr int ComeBackClaim = 10606;
constexpr int ComeBackPlay = 10785;
}  // namespace Text

void ComeBackPassLevelWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindButton("content/btnGet", {this, &ComeBackPassLevelWin::OnClickGet});
    BindButton("content/btnShowGifts", {this, &ComeBackPassLevelWin::OnClickShowGifts});
    BindClose();
}

void ComeBackPassLevelWin::OnShow() {
    WindowBase::OnShow();
    const ComeBackCompontent& event = ComeBackCompontent::Instance();
    const bool won = event.ChallengeWon();
    // The button goes only when it has neither use: the challenge is not won and the hotel has no
    // level left to play.
    Child("content/btnGet")->SetActive(won || !LevelCompontents::Instance().HotelHasComplate());
    Widget<Label>("content/btnGet/txtget")
        ->SetText(StringConfMgr::GetLanguage(won ? Text::ComeBackClaim : Text::ComeBackPlay));
    ShowProgress(event.CurPassLevelNum(), event.TotalPassLevelNum());
}

void ComeBackPassLevelWin::ShowProgress(int won, int total) {
    Image* done = Widget<Image>("content/imgLevel");
    Image* next = Widget<Image>("content/imgLevelNext");
    Node* marker = Child("content/objMarque");
    marker->SetActive(won < total);
    // Returning here also keeps a total of 0 away from the divisions below.
    if (won >= total) {
        done->fill.amount = 1;
        next->fill.amount = 0;
        return;
    }
    done->fill.amount = static_cast<float>(won) / static_cast<float>(total);
    next->fill.amount = static_cast<float>(won + 1) / static_cast<float>(total);

    // The marker stands over the middle of the next level's stretch of the bar.
    const Node& bar = done->node();
    // Half the sum of both fills is the middle of the stretch, and taking off one half measures it
    // from the bar's centre. With 1 of 4 won the fills are 0.25 and 0.5, which gives -0.125: on a
    // bar 400 wide the marker stands 50 left of the centre.
    const float fromCentre = (done->fill.amount + next->fill.amount - 1) / 2;
    marker->SetLocalPosition({bar.LocalPosition().x + fromCentre * bar.Size().x, marker->LocalPosition().y});
}

void ComeBackPassLevelWin::OnClickGet() {
    // OnReceved does not check that the challenge was won, so the question is asked here.
    if (ComeBackCompontent& event = ComeBackCompontent::Instance(); event.ChallengeWon()) {
        event.OnReceved(ComeBackReward::Challenge);
    } else {
        WindowMgr::Instance().OpenWin(WinName::LevelData);
    }
    Hide();
}

void ComeBackPassLevelWin::OnClickShowGifts() {
    if (const GiftPackConf* pack = ComeBackCompontent::Instance().Pack(ComeBackReward::Challenge)) {
        UIUtils::ShowItemTip(*pack, Child("content/btnShowGifts")->Position(), "奖  励");
    }
}

}  // namespace bellhop
