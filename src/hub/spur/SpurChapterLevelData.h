#pragma once

#include <array>

#include "hub/spur/SpurLevelCell.h"
#include "level/config/HotelIds.h"

namespace bellhop {

/// One hotel's sector of the spur wheel: its picture, its start and its levels.
class SpurChapterLevelData {
public:
    /// Degrees of the wheel that a sector takes up.
    static constexpr float kAngle = 21.5F;

    /// Where on the wheel a hotel's sector begins.
    static float StartAngle(int hotel) { return static_cast<float>(hotel - HotelIds::FirstHotel) * kAngle; }

    /// The cells are the root's children 1 to 21.
    void Init(Node& root);

    /// Moves the sector to that hotel's place and fills it. It hides for a hotel without a spur road.
    void UpdateData(int chapterid);

    Node& Root() const { return *root_; }
    int Hotel() const { return tempChapterId_; }

    /// The angle within the sector of the level completed last; 0 when that lies elsewhere.
    float GetCurLevelAngle() const;

    /// Null for a level of another hotel.
    const SpurLevelCell* GetLevelCell(int levelId) const;

    /// Wheel angles near the sector's middle, past which the neighbour on the far side is out of sight.
    float LeftAngle() const;
    float RightAngle() const;

private:
    Node* root_ = nullptr;
    std::array<SpurLevelCell, HotelIds::SpurLevelsPerHotel + 1> levels_;
    int tempChapterId_ = 0;
};

}  // namespace bellhop
