#include "engine/controls/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/Element.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace bellhop {
namespace {

struct LayoutLine {
    std::vector<Node*> nodes;
    Vec2 size;
};

/// The left-to-right, top-to-bottom reading direction on each axis.
constexpr Vec2 kReading{1, -1};

}  // namespace

void Layout::Rebuild() {
    for (int i = 0; i < node().ChildCount(); ++i) {
        if (Layout* inner = node().Child(i).Get<Layout>(); inner && inner->Live()) {
            inner->Rebuild();
        }
    }
    Apply();
}

void LayoutGroup::Read(const Element& fields) {
    fields.Read("direction", axis_, {{"horizontal", 0}, {"vertical", 1}});
    fields.Read("wrap", wrap_);
    fields.Read("spacing", spacing_);
    fields.Read("padding", padding_);
    fields.Read("align", align_);
    fields.Read("fit", fit_);
}

void LayoutGroup::Apply() {
    const int along = axis_;
    const int across = 1 - axis_;

    // Sizes are taken unscaled, so that a child that pops or squashes does not jostle its neighbours.
    std::vector<LayoutLine> lines;
    for (Node* child : node().Children()) {
        if (!child->Active()) {
            continue;
        }
        if (lines.empty() || std::ssize(lines.back().nodes) == wrap_) {
            lines.emplace_back();
        }
        LayoutLine& line = lines.back();
        line.size[along] += child->Size()[along] + (line.nodes.empty() ? 0 : spacing_[along]);
        line.size[across] = std::max(line.size[across], child->Size()[across]);
        line.nodes.push_back(child);
    }
    Vec2 block;
    for (const LayoutLine& line : lines) {
        block[along] = std::max(block[along], line.size[along]);
        block[across] += line.size[across] + (&line == &lines.front() ? 0 : spacing_[across]);
    }
    if (fit_) {
        node().SetSize(block + Vec2{padding_.left + padding_.right, padding_.top + padding_.bottom});
    }

    // From here on, distances run in reading direction from the top-left corner.
    const Rect room = node().LocalRect().Inset(padding_);
    const Vec2 share{align_.x, 1 - align_.y};
    if (share[across] == 1) {
        // The first line stays at the edge that the group is aligned to.
        std::ranges::reverse(lines);
    }
    Vec2 cursor = (room.Size() - block) * share;
    for (const LayoutLine& line : lines) {
        cursor[along] = (room.Size()[along] - line.size[along]) * share[along];
        for (Node* child : line.nodes) {
            const Vec2 size = child->Size();
            Vec2 corner = cursor;
            corner[across] += (line.size[across] - size[across]) * share[across];
            const Vec2 pivot = size * Vec2{child->placement.pivot.x, 1 - child->placement.pivot.y};
            child->SetLocalPosition(room.At({0, 1}) + (corner + pivot) * kReading);
            cursor[along] += size[along] + spacing_[along];
        }
        cursor[across] += line.size[across] + spacing_[across];
    }
}

void FitContent::Read(const Element& fields) {
    source_ = fields.Has("of") ? ReadNode(fields, "of") : &node();
    if (source_->Graphics().empty()) {
        fields.Fail("has no graphic to fit");
    }
    fields.Read("width", width_);
    fields.Read("height", height_);
    fields.Read("padding", padding_);
    fields.Read("min", min_);
}

void FitContent::Apply() {
    const Vec2 wanted = source_->Graphics().front()->PreferredSize() + padding_;
    const Vec2 size = node().Size();
    node().SetSize({width_ ? std::max(wanted.x, min_.x) : size.x, height_ ? std::max(wanted.y, min_.y) : size.y});
}

}  // namespace bellhop
