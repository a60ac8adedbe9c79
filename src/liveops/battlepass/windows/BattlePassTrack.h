#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"
#include "ui/window/ShieldHold.h"

namespace bellhop {

class ClipPlayer;
class ZScrollView;

/// The main panel's list of pass levels, with the lock line that follows the player's level along it and the buttons
/// that lead to places out of view. Row 0 is the header, and row i the pass level i - 1.
class BattlePassTrack : public Component {
public:
    /// Sets the list up for the season.
    void Fill();
    /// Shows the rewards as they stand, from the last level that has been shown unlocked.
    void Refresh();
    /// Moves the lock line past the levels gained since then, which can only be claimed afterwards.
    void ShowUnLockAni();

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    int GetFocusIndex() const;
    void SetLockLine();
    void LockLineOpen();
    void ChangePosEnd();
    void LockLineClose();
    void After(float seconds, void (BattlePassTrack::*step)());

    void ShowPreviewBtn();
    void OnClickPreviewBtn();
    void ShowItemWin();
    void ChangeRightBtnImg(int level);
    /// The first featured level that the list has not come to yet.
    std::vector<int>::const_iterator NextFeatured() const;
    void MoveToNextGreenItem();
    void MoveToLevel(int level);

    ZScrollView* list_ = nullptr;
    ClipPlayer* objLockLine_ = nullptr;
    Node* btnLeft_ = nullptr;
    Node* btnRight_ = nullptr;
    Node* btnRightItem_ = nullptr;
    /// The last level with a free reward.
    int maxIndex_ = 0;
    std::vector<int> greenNumList_;
    /// The featured level whose reward the button shows.
    int shownFeatured_ = -1;
    ShieldHold unlocking_;
    TimerData unlockStep_;
};

}  // namespace bellhop
