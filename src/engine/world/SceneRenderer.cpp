/*
 * Draws a frame: first the world, then the canvases over it. Collect walks the world's nodes and
 * files their graphics into groups, together with the transform, clip and opacity that they
 * inherit; DrawGroup then sorts each group and draws it. Canvases skip the groups, and DrawUi
 * draws them directly in tree order. The groups are kept between frames to reuse their memory, and
 * groupCount_ tells how many are in use.
 */
#include "engine/world/SceneRenderer.h"

#include <algorithm>

#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteMask.h"

namespace bellhop {
namespace {

/// The first group of every frame.
constexpr std::size_t kWorldGroup = 0;

template <class T>
const T* LiveOn(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->Live() ? component : nullptr;
}

// An opacity of 0 hides everything below the node as well, since opacities multiply down the tree.
bool IsShown(const Node& node) {
    return node.Active() && node.opacity > 0;
}

/// Between two frames no batch refers to a texture, so this is when the caches may let go.
void TrimCaches(float pixelsPerPoint) {
    if (SpriteLibrary::Running()) {
        SpriteLibrary::Get().FitDisplay(pixelsPerPoint);
        SpriteLibrary::Get().DropIdlePixels();
    }
    if (Fonts::Running()) {
        Fonts::Get().Glyphs().Trim();
    }
}

}  // namespace

void SceneRenderer::Draw(Painter& painter, float pixelsPerPoint) {
    painter.Begin(pixelsPerPoint);
    TrimCaches(pixelsPerPoint);

    const Camera* camera = Camera::Main();
    painter.background = camera ? camera->background : Color::Hex(0x000000);
    // Without a camera, the world's origin is in the middle of the screen.
    view_ = camera ? camera->View() : Affine::Compose(kScreenSize / 2, 0, {kPixelsPerUnit, kPixelsPerUnit});
    groupCount_ = 0;
    const std::size_t world = NewGroup();
    const Node& root = Scene::Get().Root();
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (!root.Child(i).Get<Canvas>()) {
            Collect(root.Child(i), {view_, kScreenRect}, world);
        }
    }
    DrawGroup(painter, world);

    for (const Canvas* canvas : Canvas::All()) {
        DrawUi(painter, canvas->node(), {.origin = Canvas::ToScreen({})}, 1);
    }
}

void SceneRenderer::Collect(const Node& node, Surroundings surroundings, std::size_t group) {
    if (!IsShown(node)) {
        return;
    }
    // `surroundings` is the node's own copy, so changes reach only the node and those below it.
    // The transform comes first because the clip below is in the node's coordinates.
    surroundings.toScreen = surroundings.toScreen * node.LocalTransform();
    surroundings.opacity *= node.opacity;
    if (LiveOn<RectMask>(node)) {
        surroundings.clip = surroundings.clip.Intersection(surroundings.toScreen.Apply(node.LocalRect()));
    }
    if (const MaskedBy* link = node.Get<MaskedBy>(); link && link->mask && link->mask->Live()) {
        // The mask's rectangle is in world units, so it goes through the view and not through this
        // node's transform.
        surroundings.clip = surroundings.clip.Intersection(view_.Apply(link->mask->WorldRect()));
    }
    if (const SortingGroup* sorting = LiveOn<SortingGroup>(node)) {
        // Kept apart from the next line, as NewGroup may move the vectors in groups_. For the same
        // reason groups are passed on by index.
        const std::size_t inner = NewGroup();
        // An item without a graphic stands for a whole group. With atRoot it is sorted among the
        // outermost items, however deep the node is.
        groups_[sorting->atRoot ? kWorldGroup : group].push_back({sorting->order, nullptr, inner});
        group = inner;
    }

    for (Graphic* graphic : node.Graphics()) {
        if (graphic->Live()) {
            groups_[group].push_back({graphic->order, graphic, 0, surroundings});
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        Collect(node.Child(i), surroundings, group);
    }
}

std::size_t SceneRenderer::NewGroup() {
    if (groupCount_ == groups_.size()) {
        groups_.emplace_back();
    }
    // Clearing keeps the memory of an earlier frame.
    groups_[groupCount_].clear();
    return groupCount_++;
}

void SceneRenderer::DrawGroup(Painter& painter, std::size_t group) {
    // Stable, so equal orders keep the tree's order, parents before children: orders 0, 1, 0 are
    // drawn as first, third, second.
    std::ranges::stable_sort(groups_[group], {}, &Item::order);
    for (const Item& item : groups_[group]) {
        if (!item.graphic) {
            // The group is drawn as one item: a graphic of order 50 in a group of order 1 stays
            // below a neighbour of order 2.
            DrawGroup(painter, item.group);
            continue;
        }
        painter.PushClip(item.surroundings.clip);
        item.graphic->Draw({painter, item.surroundings.toScreen, item.surroundings.opacity, 1 / kPixelsPerUnit});
        painter.PopClip();
    }
}

void SceneRenderer::DrawUi(Painter& painter, const Node& node, const Affine& parentToScreen, float opacity) {
    if (!IsShown(node)) {
        return;
    }
    const DrawContext context{painter, parentToScreen * node.LocalTransform(), opacity * node.opacity};
    const bool masks = LiveOn<RectMask>(node) != nullptr;
    if (masks) {
        painter.PushClip(context.toScreen.Apply(node.LocalRect()));
    }
    for (Graphic* graphic : node.Graphics()) {
        if (graphic->Live()) {
            graphic->Draw(context);
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        DrawUi(painter, node.Child(i), context.toScreen, context.opacity);
    }
    // Popped only now, as the clip has to hold for the children too.
    if (masks) {
        painter.PopClip();
    }
}

}  // namespace bellhop
