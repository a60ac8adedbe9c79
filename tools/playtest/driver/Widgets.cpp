/*
 * Finds scene nodes by a text path and works out where a finger could touch them, asking the same
 * PointerRouter for hits and press targets. FindNodes narrows a set of nodes step by step;
 * ReachablePoint tests a few points on a match, and the text and failure messages build on the
 * same search. The scene owns the nodes, so pointers should not be kept across frames; look the
 * path up again instead.
 */
#include "playtest/driver/Widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "ui/scroll/ZScrollCell.h"
#include "ui/widgets/ZClickBox.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// An instance is named after its address; its file's name is enough.
std::string_view ShortName(const Node& node) {
    std::string_view name = node.name;
    // "ui/SetWin.prefab" becomes "SetWin". Without a slash rfind gives npos, and npos + 1 wraps to
    // 0, so nothing is cut; without the suffix the rest is kept whole.
    name.remove_prefix(name.rfind('/') + 1);
    return name.substr(0, name.rfind(".prefab"));
}

bool Matches(const Node& node, std::string_view step) {
    if (step.starts_with("*=")) {
        const Label* label = node.Get<Label>();
        return label && label->Text().find(step.substr(2)) != std::string::npos;
    }
    return ShortName(node) == step;
}

void CollectMatches(const Node& parent, std::string_view step, std::vector<Node*>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        // An inactive node hides everything below it from the search.
        if (!child.Active()) {
            continue;
        }
        // With one SetWin inside another, the same button is reached from both parents. Listing it
        // once keeps "#2" from counting it twice.
        if (Matches(child, step) && std::ranges::find(found, &child) == found.end()) {
            found.push_back(&child);
        }
        CollectMatches(child, step, found);
    }
}

std::vector<Node*> Pick(const std::vector<Node*>& nodes, int index) {
    for (int position = 0; Node * node : nodes) {
        const auto* cell = node->Get<ZScrollCell>();
        // A list cell is compared by the row it shows, whatever its place in the tree. Other nodes
        // are counted from 0, so "#2" is the third of them.
        if ((cell ? cell->index : position++) == index) {
            return {node};
        }
    }
    return {};
}

bool IsUi(const Node& node) {
    return node.GetInParents<Canvas>() != nullptr;
}

bool Reaches(Node& node, Vec2 point) {
    if (!Rect{{}, kScreenSize}.Contains(point)) {
        return false;
    }
    const std::vector<Node*> hits = PointerRouter::HitTest(point);
    // A thing in the world is reached only where no UI node takes the touch.
    if (!IsUi(node)) {
        return hits.empty();
    }
    const Node* target = hits.empty() ? nullptr : PointerRouter::PressTarget(hits.front());
    // A button's label stands for the button, and a group for the buttons in it.
    return target && (target->IsWithin(node) || target == PointerRouter::PressTarget(&node));
}

void DescribeSubtree(Node& node, int depth, bool withPoints, std::string& lines) {
    if (!node.Active()) {
        return;
    }
    // Padding an empty string to twice the depth makes the indentation.
    lines += fmt::format("{:{}}{}", "", depth * 2, ShortName(node));
    if (const auto* cell = node.Get<ZScrollCell>()) {
        lines += fmt::format("#{}", cell->index);
    }
    if (const Label* label = node.Get<Label>()) {
        lines += fmt::format(" \"{}\"", label->Text());
    }
    if (withPoints && (node.Get<PressHandler>() || node.Get<ZClickBox>())) {
        const Vec2 point = ScreenPointOf(node);
        lines += fmt::format(" [{:.0f} {:.0f}]", point.x, point.y);
    }
    lines += '\n';
    for (Node* child : node.Children()) {
        DescribeSubtree(*child, depth + 1, withPoints, lines);
    }
}

}  // namespace

std::vector<Node*> FindNodes(std::string_view path) {
    std::vector<Node*> nodes{&Scene::Get().Root()};
    for (const std::string_view step : Split(path, '/')) {
        const std::size_t mark = step.rfind('#');
        std::vector<Node*> found;
        for (const Node* parent : nodes) {
            CollectMatches(*parent, step.substr(0, mark), found);
        }
        // A number that cannot be read becomes -1, which the counted position never equals. A step
        // that finds nothing leaves no parents, so the whole path comes out empty.
        nodes = mark == step.npos ? found : Pick(found, ParseNumber<int>(step.substr(mark + 1)).value_or(-1));
    }
    return nodes;
}

Vec2 ScreenPointOf(const Node& node) {
    if (IsUi(node)) {
        return Canvas::ToScreen(node.WorldRect().Center());
    }
    const auto* box = node.Get<ZClickBox>();
    return Camera::Main()->WorldToScreen(box ? box->Bounds().Center() : node.Position());
}

std::optional<Vec2> ReachablePoint(Node& node) {
    const Vec2 middle = ScreenPointOf(node);
    const Vec2 size = IsUi(node) ? node.WorldRect().Size() : Vec2{};
    // The middle comes first, then points 40% of the size to each side, then one near a corner,
    // for widgets partly covered by others. On a node 200 wide, -0.4 means 80 left of the middle.
    // World things have size zero here, so all six tries fall on one point.
    for (const Vec2 offset : {Vec2{}, {-0.4F, 0}, {0.4F, 0}, {0, -0.4F}, {0, 0.4F}, {-0.47F, -0.47F}}) {
        if (const Vec2 point = middle + size * offset; Reaches(node, point)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> ReachablePoint(std::string_view path) {
    // A covered first match does not hide a later one that can be touched.
    for (Node* node : FindNodes(path)) {
        if (const std::optional<Vec2> point = ReachablePoint(*node)) {
            return point;
        }
    }
    return std::nullopt;
}

std::string WhyUnreachable(std::string_view path) {
    const std::vector<Node*> nodes = FindNodes(path);
    if (nodes.empty()) {
        return "no active node matches";
    }
    // Describes only the middle of the first match, although ReachablePoint tries more points and
    // all matches.
    const Vec2 point = ScreenPointOf(*nodes.front());
    const std::vector<Node*> hits = PointerRouter::HitTest(point);
    return fmt::format("a touch at {:.0f} {:.0f} stops at {}", point.x, point.y,
                       hits.empty() ? "nothing" : hits.front()->Path());
}

std::optional<std::string> TextAt(std::string_view path) {
    // Only the first match is looked at; if it has no live label the answer is empty, even when a
    // later match has one.
    if (const std::vector<Node*> nodes = FindNodes(path); !nodes.empty()) {
        for (const Label* label : nodes.front()->GetAllBelow<Label>()) {
            if (label->Live()) {
                return label->Text();
            }
        }
    }
    return std::nullopt;
}

std::string DescribeScreen() {
    std::vector<std::string> names;
    for (const WindowBase* window : WindowMgr::Instance().ShownWindows()) {
        names.push_back(window->Name());
    }
    return fmt::format("shown: [{}], shield {}", fmt::join(names, ", "), WindowMgr::Instance().ShieldNum());
}

std::string DescribeTree(Node& root, bool withPoints) {
    std::string lines;
    DescribeSubtree(root, 0, withPoints, lines);
    return lines;
}

}  // namespace bellhop
