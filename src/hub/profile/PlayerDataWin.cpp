/*
 * Shows the profile window, checks a newly typed name and switches one list between pictures and
 * frames. CacheComponent fills the widget pointers that the other methods use. ShowTab passes the
 * chosen kind to HeadCompontent and sizes the list from what it answers, and OnEndEdit leaves the
 * field showing the name that PlayerBaseData holds.
 */
#include "hub/profile/PlayerDataWin.h"

#include "engine/controls/InputField.h"
#include "engine/controls/Toggle.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/text/SensitiveWordsConfMgr.h"
#include "liveops/head/HeadCompontent.h"
#include "ui/popups/UIUtils.h"
#include "ui/scroll/ZScrollView.h"

namespace bellhop {

namespace Text {
constexpr int NameHasBlockedWord = 10119;
constexpr int NameRefused = 10823;
}  // namespace Text

void PlayerDataWin::CacheComponent() {
    WindowBase::CacheComponent();
    inputName_ = Widget<InputField>("content/inputName");
    zsvHeads_ = Widget<ZScrollView>("content/zsvHeads");
    tglHead_ = Widget<Toggle>("content/tGroup/tglHead");
    inputName_->onEndEdit.Add({this, &PlayerDataWin::OnEndEdit});
    // Both toggles share one handler, but only `tglHead_` is kept: when it is off, the frames are
    // taken as chosen.
    for (Toggle* tab : {tglHead_, Widget<Toggle>("content/tGroup/tglHeadBox")}) {
        tab->onValueChanged.Add({this, &PlayerDataWin::OnTabChanged});
    }
    BindClose();
}

void PlayerDataWin::OnShow() {
    WindowBase::OnShow();
    inputName_->SetText(PlayerBaseData::Instance().Name());
    ShowTab();
}

void PlayerDataWin::OnHide() {
    WindowBase::OnHide();
    UIUtils::HideDesTip();
}

// A toggle that goes off is ignored, so a switch of tabs does not build the list for it as well.
void PlayerDataWin::OnTabChanged(bool on) {
    if (on) {
        ShowTab();
    }
}

void PlayerDataWin::ShowTab() {
    UIUtils::HideDesTip();
    HeadCompontent& heads = HeadCompontent::Instance();
    // The kind has to be selected before the entries are counted for the list.
    heads.SelectTab(tglHead_->IsOn() ? HeadKind::Picture : HeadKind::Frame);
    zsvHeads_->Init(static_cast<int>(heads.TabConfs().size()));
}

void PlayerDataWin::OnEndEdit(const std::string& text) {
    PlayerBaseData& player = PlayerBaseData::Instance();
    // The league's ranking lists the player too, so their own name would count as taken.
    if (text == player.Name()) {
        return;
    }
    if (SensitiveWordsConfMgr::Instance().HasSensitiveWords(text)) {
        UIUtils::ShowPopAlert(Text::NameHasBlockedWord);
    } else if (text.empty() || !player.ChangeName(text)) {
        UIUtils::ShowPopAlert(Text::NameRefused);
    }
    // Reading the name back also restores the old one after a refusal.
    inputName_->SetText(player.Name());
}

}  // namespace bellhop
