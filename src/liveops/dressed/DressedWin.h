#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class DressedCharacter;
class Toggle;
class ZScrollView;

/// The fitting room, where the staff's costumes are tried on, bought and worn.
class DressedWin : public WindowBase {
public:
    DressedWin() : WindowBase(WinType::Main, AfterHide::Dispose) {}

    /// Redraws both previews and the marks in the list.
    void ShowSelection();

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnClickClose() override;

private:
    void OnTabChanged(bool on);
    void ShowRole();

    Toggle* tglWaiter_ = nullptr;
    ZScrollView* list_ = nullptr;
    DressedCharacter* dressedWaiter_ = nullptr;
    DressedCharacter* dressedReceptionist_ = nullptr;
};

}  // namespace bellhop
