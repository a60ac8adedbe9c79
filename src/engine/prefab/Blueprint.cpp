/*
 * Parses a prefab's XML into a tree of blueprints, with includes copied in and overrides laid over
 * them. Parse makes the root, and Apply fills a node from its element: first the included prefab,
 * then the element's own attributes, components and child nodes on top. ApplyChild finds or adds
 * the node a child element names and calls Apply for it in turn. Parse ends by rejecting
 * attributes of nodes that nothing has read.
 */
#include "engine/prefab/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Canvas.h"

namespace bellhop {
namespace {

constexpr std::string_view kNodeTag = "node";

void Apply(const Element& element, Blueprint& node);

// Each name gives the minimum and maximum corner of the anchors: "top" is the single point (0.5,
// 1), "top-stretch" runs from (0, 1) to (1, 1). Without the attribute, the anchors of an included
// prefab stay.
void ReadAnchor(const Element& element, Placement& placement) {
    Rect anchors;
    const bool given = element.Read("anchor", anchors,
                                    {{"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
                                     {"left", {{0, 0.5F}, {0, 0.5F}}},
                                     {"right", {{1, 0.5F}, {1, 0.5F}}},
                                     {"top", {{0.5F, 1}, {0.5F, 1}}},
                                     {"bottom", {{0.5F, 0}, {0.5F, 0}}},
                                     {"top-left", {{0, 1}, {0, 1}}},
                                     {"top-right", {{1, 1}, {1, 1}}},
                                     {"bottom-left", {{0, 0}, {0, 0}}},
                                     {"bottom-right", {{1, 0}, {1, 0}}},
                                     {"top-stretch", {{0, 1}, {1, 1}}},
                                     {"middle-stretch", {{0, 0.5F}, {1, 0.5F}}},
                                     {"bottom-stretch", {{0, 0}, {1, 0}}},
                                     {"left-stretch", {{0, 0}, {0, 1}}},
                                     {"right-stretch", {{1, 0}, {1, 1}}}});
    if (given) {
        placement.anchorMin = anchors.min;
        placement.anchorMax = anchors.max;
    }
}

// Later attributes win over earlier ones: "px" replaces "pos", and "fill" replaces the anchors,
// size and position.
void ReadPlacement(const Element& element, Placement& placement) {
    ReadAnchor(element, placement);
    element.Read("pivot", placement.pivot);
    element.Read("pos", placement.anchoredPosition);
    element.Read("size", placement.sizeDelta);
    element.Read("scale", placement.scale);
    element.Read("rotation", placement.rotation);
    if (Vec2 pixels; element.Read("px", pixels)) {
        placement.anchoredPosition = pixels / kPixelsPerUnit;
    }
    // The pivot must have been read by now. Insets of 10 left, 30 right, 20 bottom and 40 top with
    // a pivot of (0.5, 0.5) give a size delta of (-40, -60) and a position of (10, 20) + (-20,
    // -30) = (-10, -10).
    if (Insets in; element.Read("fill", in)) {
        placement.anchorMin = {0, 0};
        placement.anchorMax = {1, 1};
        placement.sizeDelta = -Vec2{in.left + in.right, in.bottom + in.top};
        placement.anchoredPosition = Vec2{in.left, in.bottom} + placement.sizeDelta * placement.pivot;
    }
}

/// Lays `change` over a component that an included prefab gave. A nested element replaces the one of its name.
void OverrideComponent(Element& component, const Element& change) {
    component.Override(change);
    if (!change.text.empty()) {
        component.text = change.text;
    }
    // All old matches go before the new elements are appended, so new ones that share a tag and a
    // name are all kept. A replaced element ends up behind those that stay.
    std::erase_if(component.children, [&change](const Element& old) {
        return std::ranges::any_of(change.children, [&old](const Element& fresh) {
            return fresh.tag == old.tag && fresh.Get<std::string>("name") == old.Get<std::string>("name");
        });
    });
    component.children.insert(component.children.end(), change.children.begin(), change.children.end());
}

void ApplyComponents(const Element& element, Blueprint& node) {
    // Only components that were there before this element are overridden. Those added below lie
    // past this count, so an element can add two of the same type without the second changing the
    // first.
    std::size_t included = node.components.size();
    for (const Element& child : element.children) {
        if (child.tag == kNodeTag) {
            continue;
        }
        const std::span inherited = std::span(node.components).first(included);
        const auto old = std::ranges::find(inherited, child.tag, &Element::tag);
        const bool remove = child.Get("remove", false);
        if (old == inherited.end()) {
            if (remove) {
                child.Fail("removes a component that is not there");
            }
            node.components.push_back(child);
        } else if (remove) {
            node.components.erase(node.components.begin() + (old - inherited.begin()));
            // Keeps the boundary right: with three included components and one removed, only the
            // first two may still be matched.
            --included;
        } else {
            OverrideComponent(*old, child);
        }
    }
}

/// Adds or changes the child that `element` names; all but the last part of its path must exist.
void ApplyChild(const Element& element, Blueprint& node) {
    const std::string path = element.Require("name");
    const std::vector<std::string_view> names = Split(path, '/');
    std::vector<Blueprint>* siblings = &node.children;
    // For "panel/title" this steps into "panel" and leaves "title" to be looked up below.
    for (const std::string_view name : std::span(names).first(names.size() - 1)) {
        const auto step = std::ranges::find(*siblings, name, &Blueprint::name);
        if (step == siblings->end()) {
            element.Fail(fmt::format("goes through \"{}\", which is not there", name));
        }
        siblings = &step->children;
    }

    auto child = std::ranges::find(*siblings, names.back(), &Blueprint::name);
    if (element.Get("remove", false)) {
        if (child == siblings->end()) {
            element.Fail("removes a node that is not there");
        }
        siblings->erase(child);
        return;
    }
    if (child == siblings->end()) {
        // The insertion may move the siblings in memory, so the iterator it returns replaces the
        // old one.
        child = siblings->insert(child, {.name = std::string(names.back())});
    }
    Apply(element, *child);
    // The index counts the siblings without this node: of A, B and C, moving A to 1 gives B, A, C,
    // while 5 is cut to 2 and puts it last, as does a negative index. Applying comes first because
    // the erasure invalidates the iterator.
    if (int index = 0; element.Read("index", index)) {
        Blueprint moved = std::move(*child);
        siblings->erase(child);
        const int count = static_cast<int>(siblings->size());
        siblings->insert(siblings->begin() + (index < 0 ? count : std::min(index, count)), std::move(moved));
    }
}

void Apply(const Element& element, Blueprint& node) {
    if (std::string address; element.Read("include", address)) {
        const auto included = Assets::Get().LoadNow<Blueprint>(address);
        if (!included) {
            element.Fail(fmt::format("includes \"{}\", which cannot be loaded", address));
        }
        // The node becomes a copy of the shared prefab, losing what it held before except its
        // name, by which paths find it.
        node.name = std::exchange(node, *included).name;
    }
    // From here on, the element's values go over those of the include, its source line among them.
    node.source = element.source;
    element.Read("tag", node.tag);
    element.Read("active", node.active);
    element.Read("opacity", node.opacity);
    ReadPlacement(element, node.placement);
    ApplyComponents(element, node);
    for (const Element* child : element.Children(kNodeTag)) {
        ApplyChild(*child, node);
    }
}

/// Drops the components, whose attributes are checked when they have been built.
void KeepOnlyNodes(Element& element) {
    std::erase_if(element.children, [](const Element& child) { return child.tag != kNodeTag; });
    std::ranges::for_each(element.children, KeepOnlyNodes);
}

}  // namespace

std::shared_ptr<const Blueprint> Blueprint::Load(const AssetFile& file) {
    return Parse(file.ReadAll(), file.address);
}

std::shared_ptr<const Blueprint> Blueprint::Parse(std::string_view xml, std::string fileName) {
    auto root = std::make_shared<Blueprint>();
    // The fallback name, "shop" for "ui/shop.xml", is taken before the file name is moved away.
    root->name = std::filesystem::path(fileName).stem().string();
    Element element = Element::Parse(xml, std::move(fileName));
    if (element.tag != kNodeTag) {
        element.Fail("is not a <node>");
    }
    element.Read("name", root->name);
    Apply(element, *root);
    // The blueprints hold their own copies of the components by now, so nothing is lost with
    // these.
    KeepOnlyNodes(element);
    element.RejectUnread();
    return root;
}

}  // namespace bellhop
