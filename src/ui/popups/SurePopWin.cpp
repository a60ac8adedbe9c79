/*
 * Fills a confirm dialog from its arguments, lays its text out by height and runs the action of
 * the button pressed. OnShow reads the arguments by position, so callers must keep their order.
 * Link taps are connected once the opening animation is over and disconnected on hiding.
 */
#include "ui/popups/SurePopWin.h"

#include "framework/text/StringConfMgr.h"
#include "ui/widgets/LinkImageText.h"

namespace bellhop {

namespace Text {
constexpr int SurePopTitle = 70013;
}  // namespace Text

namespace {

/// A text of this height or more starts at the top, scrolls and takes taps; a shorter one is centred.
constexpr float kLongTextHeight = 430;

}  // namespace

void SurePopWin::CacheComponent() {
    WindowBase::CacheComponent();
    txtTitle_ = Widget<Label>("content/txtTitle");
    txtDes_ = Widget<LinkImageText>("content/Scroll/Viewport/txtDes");
    BindButton("content/btnSure", {this, &SurePopWin::OnClickSure});
    BindButton("content/btnCancel", {this, &SurePopWin::OnClickCancel});
}

void SurePopWin::OnShow() {
    WindowBase::OnShow();
    const auto title = winDatas.Get<std::string>(0);
    txtTitle_->SetText(title.empty() ? StringConfMgr::GetLanguage(Text::SurePopTitle) : title);
    txtDes_->SetText(winDatas.Get<std::string>(1));
    // Both actions are optional and are set anew at each showing, so none is left over from the
    // last one.
    sureAction_ = winDatas.GetOr<Action>(2, {});
    cancelAction_ = winDatas.GetOr<Action>(3, {});
    Resize();
}

void SurePopWin::Resize() {
    const float height = txtDes_->PreferredSize().y;
    const bool isLong = height >= kLongTextHeight;
    Placement& placement = txtDes_->node().placement;
    // Pivot and anchors move together, so a zero offset puts the text's top edge at the top of its
    // parent, or its middle at the middle. A height of 429 is centred; 430 starts at the top.
    placement.pivot = placement.anchorMin = placement.anchorMax = {0.5F, isLong ? 1.0F : 0.5F};
    placement.anchoredPosition = {};
    placement.sizeDelta.y = height;
    txtDes_->style.align = isLong ? TextAlign::TopLeft : TextAlign::Center;
    txtDes_->touchable = isLong;
}

void SurePopWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    // This late because the caller hands over its handler only after opening the window. The
    // handler set by now is the one added, so a later one is not heard in this showing.
    txtDes_->onHrefClick.Add(onHrefClick_);
}

void SurePopWin::OnHide() {
    WindowBase::OnHide();
    // Without this the next showing would add the previous caller's handler again.
    onHrefClick_ = nullptr;
    txtDes_->onHrefClick.Clear();
}

void SurePopWin::OnClickSure() {
    // The action runs before the window starts to hide.
    sureAction_();
    Hide();
}

void SurePopWin::OnClickCancel() {
    cancelAction_();
    Hide();
}

}  // namespace bellhop
