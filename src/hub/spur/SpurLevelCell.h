#pragma once

#include "engine/core/Tracked.h"
#include "engine/math/Vec2.h"

namespace bellhop {

class AutoSizeImage;
class Image;
class Node;
struct GiftPackConf;

/// One stone of the spur road: a hotel's start, a level, or a level with a reward.
class SpurLevelCell : public Tracked {
public:
    /// The pack that winning a spur level pays; null when it pays none.
    static const GiftPackConf* RewardOf(int levelId);

    void Init(Node& cell);
    void UpdateData(int levelId);

    /// Degrees clockwise from the start of its sector.
    float GetAngle() const;
    Vec2 Position() const;

    /// Stands the player's marker on this cell.
    void ShowCurTip(Node& marker) const;

private:
    bool Passed() const;
    const char* Background() const;
    void ShowReward();
    Vec2 TipPosition() const;
    void OnClick() const;
    void OnClickReward() const;

    Node* node_ = nullptr;
    Image* imgBg_ = nullptr;
    /// Null unless this is a reward cell.
    AutoSizeImage* imgReward_ = nullptr;
    int curLevel_ = 0;
};

}  // namespace bellhop
