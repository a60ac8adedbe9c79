#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Brush.h"
#include "engine/math/Rect.h"

namespace bellhop {

class Texture;

/// The screen in points, whatever the window's size.
inline constexpr Rect kScreenRect{{0, 0}, {1920, 1080}};

struct Vertex {
    Vec2 position;
    Pixel color;
    /// In fractions of the texture, from its top-left corner.
    Vec2 uv;
};

/// Triangles that one draw call shows.
struct Batch {
    /// Null for plain colour.
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// In square screen points; what overlaps counts twice.
float CoveredArea(const Batch& batch);

/// A frame's polygons in as few batches as their overlaps allow: a polygon joins an earlier batch of its texture
/// whenever nothing that was added after that batch lies under it.
class DrawList {
public:
    void Clear();

    /// Adds a convex polygon, in screen points, on top of everything so far.
    void Add(Texture* texture, BlendMode blend, std::span<const Vertex> polygon);

    /// In drawing order.
    std::span<const Batch> Batches() const { return {batches_.data(), used_}; }

private:
    static constexpr int kCellSize = 20;
    static constexpr int kColumns = static_cast<int>(kScreenRect.Width()) / kCellSize;
    static constexpr int kRows = static_cast<int>(kScreenRect.Height()) / kCellSize;

    std::size_t BatchFor(Texture* texture, BlendMode blend, std::size_t earliest);

    /// Those beyond `used_` are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    /// For each cell of the screen, the last batch that draws there.
    std::array<std::array<std::uint16_t, kColumns>, kRows> topBatch_{};
};

}  // namespace bellhop
