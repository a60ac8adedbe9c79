#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "hub/spur/SpurChapterLevelData.h"

namespace bellhop {

class ScrollArea;

/// Turns the wheel of the spur road as the scroll area on its node is dragged. The wheel has only two sectors: the one
/// that has gone out of sight comes round again as the next hotel.
class SpurScroll : public Component {
public:
    void Read(const Element& fields) override;

    /// Takes the wheel, and turns it to the player's progress.
    void Init(Node& center);

    /// Fills both sectors again.
    void UpdateData();

    /// Stands the marker on the level completed last, now and whenever that comes round again.
    void ShowCurTip(Node& marker);

    /// The cell of the level completed last; null while its hotel is not on the wheel.
    const SpurLevelCell* CurCell() const;

    /// Nudges the wheel by that many degrees; positive is onwards.
    void RotateWithAngle(float angle);

    /// Degrees from the start of the first hotel's road to the middle of the screen.
    float Angle() const;

private:
    void OnScrolled();
    bool BringSectorRound();
    void PlaceMarker() const;

    ScrollArea* scroll_ = nullptr;
    Node* rotateRoot_ = nullptr;
    /// The land under the road, which repeats every `groundPeriod_` degrees.
    Node* ground_ = nullptr;
    float groundPeriod_ = 0;
    Node* curTip_ = nullptr;
    std::array<SpurChapterLevelData, 2> sectors_;
    SpurChapterLevelData* leftData_ = &sectors_[0];
    SpurChapterLevelData* rightData_ = &sectors_[1];
    int maxChapterId_ = 0;
    Tween autoRotate_;
};

}  // namespace bellhop
