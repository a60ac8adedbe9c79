#pragma once

#include "level/boosters/BoosterButtons.h"
#include "level/windows/LevelTargetCom.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class Label;
class ZScrollView;

/// What the start pop-ups of both roads share: title, target, choice of boosters and their help panel.
/// Their prefabs include "LevelStartPopup".
class LevelStartWin : public WindowBase {
public:
    LevelStartWin() : WindowBase(WinType::Pop) {}

protected:
    /// The number in the title.
    virtual int LevelNumber() const = 0;
    /// Starts the level, and answers whether it could.
    virtual bool EnterLevel() = 0;
    /// What the reports call the boosters spent here.
    virtual std::string_view BoosterReason() const { return "场外道具"; }

    void CacheComponent() override;
    void OnShow() override;

private:
    void OnClickPlay();
    void OnClickItemDes();
    void OnClickDesClose();

    Node* objDifficulty_ = nullptr;
    Node* objEasy_ = nullptr;
    Node* objItemDes_ = nullptr;
    Label* txtLevel_ = nullptr;
    ZScrollView* pieceList_ = nullptr;
    BoosterButtons boosters_;
    LevelTargetCom levelTargetCom_;
};

}  // namespace bellhop
