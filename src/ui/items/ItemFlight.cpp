/*
 * Flies a pooled icon across the canvas in three tweens: it pops up, travels and swells once more
 * on landing. Take gets the icon, Fly sets it up and starts the sequence, and the end of the
 * sequence gives it back through Recycle.
 */
#include "ui/items/ItemFlight.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/resources/ResMgr.h"
#include "ui/widgets/AutoSizeImage.h"

namespace bellhop {
namespace {

constexpr float kPopSeconds = 0.1F;

}  // namespace

void ItemFlight::Take(Node& parent, Callback<ItemFlight&> ready) {
    // When the load yields no node, `ready` is never called, so callers must not wait for it.
    const auto arrived = [ready = std::move(ready)](Node* obj) {
        if (obj) {
            ready(*obj->Require<ItemFlight>());
        }
    };
    ResMgr::Instance().InstantiateAsync("Assets/Prefabs/Scenes/Common/MoveTarget.prefab", {&parent, arrived}, &parent);
}

void ItemFlight::Fly(const Route& route) {
    node().Require<AutoSizeImage>()->SetSprite(route.icon);
    node().SetPosition(route.from);
    node().SetScale(0);
    node().SetActive(true);

    // The tween feeds in a linear t, because position and scale each apply a curve of their own.
    // The route is captured by value, as the tween outlives this call. At t = 0 the scale is the
    // full one that the pop-up ended on, and at t = 1 it is 0, from which the landing tween grows.
    const auto travel = [this, route](float t) {
        node().SetPosition(Lerp(route.from, route.to, Eased(Ease::InOutCubic, t)));
        // Elastic easing run backwards: the icon keeps its size, wobbles, and vanishes at the last moment.
        node().SetScale(route.scale * Eased(Ease::OutElastic, 1 - t));
    };
    const Vec2 fullSize{route.scale, route.scale};
    Tweens::Sequence({Tweens::Scale(node(), fullSize, kPopSeconds).SetEase(Ease::Linear),
                      Tweens::Value(0, 1, route.Seconds(), {this, travel}).SetEase(Ease::Linear),
                      Tweens::Scale(node(), fullSize, route.landingSeconds).SetEase(Ease::Linear)})
        .OnComplete({this, &ItemFlight::Recycle});
}

void ItemFlight::Recycle() {
    ResMgr::Instance().RecycleObj(&node());
}

}  // namespace bellhop
