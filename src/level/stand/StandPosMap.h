#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "level/stand/StandPosData.h"

namespace bellhop {

/// A hotel's graph of stands, and the search for a way through it.
class StandPosMap : public Component {
public:
    /// Reads the `stand` elements, whose form is given in docs/hotels.md.
    void Read(const Element& fields) override;

    bool HasStand(int index) const;

    /// An index that is no stand is logged and answered with stand 0.
    const StandPosData& GetPosData(int index) const;
    Vec2 GetPosByIndex(int index) const { return GetPosData(index).selfVec; }

    /// The shortest path, of at least two stands. Where there is none it is the straight line from `start` to `end`.
    StandPath GetMovePosList(int start, int end) const;

    static float GetPathDis(std::span<const StandPosData> path);

    /// Every stand, at the position that equals its index. Never empty.
    std::vector<StandPosData> standePosDatas = std::vector<StandPosData>(1);

private:
    void Link(int from, int to);
};

}  // namespace bellhop
