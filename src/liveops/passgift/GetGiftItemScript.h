#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bellhop {

class ClipPlayer;
struct ItemConf;

/// One item of an unwrapped gift. Pieces go on to show how they filled the bar towards their booster.
class GetGiftItemScript : public Component {
public:
    /// The item has been granted already.
    void SetData(const ItemConf& item, int num);
    void PlayAnimation();
    /// Sends the item's icon to its place on the main window.
    void PlayFlyItem();

private:
    void OnCreate() override;
    void OnDisable() override { tween_.Kill(); }

    void OnAniComplate();
    void StartToGrow();
    void OnAniUpdataComplate();
    /// Pieces are counted on from the start of the first bar, through every bar that they complete.
    void GrowTo(int pieces, float seconds, const char* nextClip);
    void ShowPieces(float pieces);

    ClipPlayer* clips_ = nullptr;
    const ItemConf* item_ = nullptr;
    int num_ = 0;
    /// The pieces that make one booster, those held before the gift, and those that the bar has come to.
    int max_ = 1;
    int start_ = 0;
    int shown_ = 0;
    /// The boosters that the gift completed, and how many of them have been shown.
    int lvUpCont_ = 0;
    int lvUpedCont_ = 0;
    Tween tween_;
};

}  // namespace bellhop
