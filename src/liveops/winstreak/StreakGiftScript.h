#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class Label;
class SpineAniHandle;
struct WinStreakConf;

/// One milestone of the win streak: a chest that pays when it has been reached, and else tells what it holds.
class StreakGiftScript : public Component {
public:
    /// `index` counts from 0.
    void SetData(int index, const WinStreakConf& conf);

private:
    void OnCreate() override;
    void Refresh();
    void OnClick();
    int Milestone() const { return index_ + 1; }

    SpineAniHandle* chest_ = nullptr;
    Node* objComplete_ = nullptr;
    Label* txtTarget_ = nullptr;
    const WinStreakConf* conf_ = nullptr;
    int index_ = 0;
};

}  // namespace bellhop
