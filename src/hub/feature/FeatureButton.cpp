/*
 * Holds the default unlock test and the ways to open a window from a feature's button, and builds
 * the FeatureButton registered for a feature type.
 */
#include "hub/feature/FeatureButton.h"

#include "hub/feature/FunctionOpenCheck.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

bool FeatureButton::Open() const {
    return FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(button.functionOpenType, button.param);
}

void FeatureButton::OpenByPlayer(std::string_view winName) {
    WindowMgr::Instance().OpenWin(winName);
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfOpen, winName);
}

void FullScreenButton::OnClick() {
    WindowMgr::Instance().CloseWin(WinName::Main);
    PopUpButton::OnClick();
}

// With a null result, FunctionOpenCheck::Open stays false and no preview shows, which keeps such a
// button hidden.
std::unique_ptr<FeatureButton> FeatureButtons::Create(FunctionOpenType type, FunctionOpenCheck& owner) const {
    const auto factory = factories_.find(type);
    return factory == factories_.end() ? nullptr : factory->second(owner);
}

}  // namespace bellhop
