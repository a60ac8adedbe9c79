/*
 * Declares the pop window that draws the ladder held by WatchAdCompontents and takes its clicks
 * and the answers of reward videos.
 */
#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class AutoSizeImage;
class Label;
class WinPopAni;
class ZScrollView;

/// The video ladder.
class AdWin : public WindowBase {
public:
    AdWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;
    void OnClickClose() override;
    void OnAdBack(bool result) override;
    void SecondsUpdate() override;

private:
    void ShowLadder();
    void ShowProgress();
    void ShowCostumeTeaser();
    void ShowCountdown();
    void OnClickWatch();
    void OnClickSkipToLast();

    // CacheComponent fills these pointers and cellWidth_, and the Show methods use them unchecked,
    // so it has to run first.
    WinPopAni* popAni_ = nullptr;
    ZScrollView* list_ = nullptr;
    Node* bar_ = nullptr;
    Node* barFill_ = nullptr;
    Node* btnWatch_ = nullptr;
    Node* objComplete_ = nullptr;
    Node* btnLast_ = nullptr;
    AutoSizeImage* imgLast_ = nullptr;
    Label* txtTime_ = nullptr;
    float cellWidth_ = 0;
};

}  // namespace bellhop
