#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bellhop {

class LeagueRankCell;
class ZScrollView;

/// Drives the ranking's ZScrollView, and a floating copy of the player's row. That row acts out a climb; afterwards it
/// waits at the edge of the list whenever the real one is out of sight.
class LeagueRankList : public Component {
public:
    /// Reads the paths "floating", of the row, and "above" and "below", of the two places where it waits.
    void Read(const Element& fields) override;

    void Show();
    /// The ranking has changed.
    void Refresh();
    void Stop();

private:
    void LateUpdate() override;
    void OnListReady();
    void After(float seconds, Action step);
    void LiftRow();
    void ShowNewRank();
    void Rise();
    void EndClimb();
    /// The canvas height of the middle of a row, in view or not.
    float HeightOf(int index) const;

    ZScrollView* list_ = nullptr;
    LeagueRankCell* floating_ = nullptr;
    Node* above_ = nullptr;
    Node* below_ = nullptr;
    bool tracking_ = false;
    /// The running stage of a climb.
    Tween stage_;
};

}  // namespace bellhop
