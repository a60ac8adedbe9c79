/*
 * Groups a frame's polygons into batches by texture and blend mode while keeping the painting
 * order wherever they may overlap. A coarse grid remembers the last batch to touch each cell; Add
 * reads it to learn how early a polygon may go, lets BatchFor pick or open a batch from there on,
 * and then marks the cells. Clear has to start each frame, as it resets the grid and the batch
 * count together.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Affine.h"

namespace bellhop {

// Half the determinant of two edges is a triangle's area, and the absolute value makes the winding
// irrelevant: edges (4, 0) and (0, 3) give 12 / 2 = 6.
float CoveredArea(const Batch& batch) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) {
            return batch.vertices[static_cast<std::size_t>(batch.indices[i + n])].position;
        };
        area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
    }
    return area;
}

void DrawList::Clear() {
    used_ = 0;
    topBatch_ = {};
}

// The polygon must have at least one vertex, because the bounds start from its front.
void DrawList::Add(Texture* texture, BlendMode blend, std::span<const Vertex> polygon) {
    Rect bounds{polygon.front().position, polygon.front().position};
    for (const Vertex& vertex : polygon) {
        bounds = bounds.Including(vertex.position);
    }
    // Positions off the screen count for the nearest edge cell; x = 1920 gives 96 and is clamped
    // to column 95.
    const auto cell = [](float position, int count) {
        return std::clamp(static_cast<int>(position / kCellSize), 0, count - 1);
    };
    const int left = cell(bounds.min.x, kColumns);
    const int right = cell(bounds.max.x, kColumns);
    const int bottom = cell(bounds.min.y, kRows);
    const int top = cell(bounds.max.y, kRows);

    std::uint16_t covered = 0;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            covered = std::max(covered, topBatch_[row][column]);
        }
    }
    // The covering batch itself may be joined, since a batch draws its triangles in the order they
    // were added.
    const std::size_t index = BatchFor(texture, blend, covered);
    for (int row = bottom; row <= top; ++row) {
        std::fill_n(&topBatch_[row][left], right - left + 1, static_cast<std::uint16_t>(index));
    }

    Batch& batch = batches_[index];
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first vertex, which works because the polygon is convex: a quad gives (0,
    // 1, 2) and (0, 2, 3), offset by `first`.
    for (int corner = 2; corner < static_cast<int>(polygon.size()); ++corner) {
        batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
    }
}

std::size_t DrawList::BatchFor(Texture* texture, BlendMode blend, std::size_t earliest) {
    for (std::size_t index = earliest; index < used_; ++index) {
        if (batches_[index].texture == texture && batches_[index].blend == blend) {
            return index;
        }
    }
    if (used_ == batches_.size()) {
        batches_.emplace_back();
    }
    Batch& batch = batches_[used_];
    batch.texture = texture;
    batch.blend = blend;
    batch.vertices.clear();
    batch.indices.clear();
    return used_++;
}

}  // namespace bellhop
