#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class SpineAniHandle;

/// One gift on the hub's progress bar.
class PassLevelReward : public Component {
public:
    void Read(const Element& fields) override;

    /// Stands the gift of that level at `posx`, in a group of `totalnum` gifts.
    void UpdateData(float posx, bool received, int level, int totalnum);
    /// Shakes, as the bar reaches it.
    void PlayGet();
    void ShowReceied();

private:
    void OnCreate() override;
    void OnClick();

    SpineAniHandle* ani_ = nullptr;
    Node* received_ = nullptr;
    /// The gift's size among a few gifts, and among many.
    float scale_ = 1;
    float crowdedScale_ = 1;
    int curLevel_ = 0;
};

}  // namespace bellhop
