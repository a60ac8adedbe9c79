/*
 * Animates a burst of coins with the node's own children, which are reused from one burst to the
 * next. A child's active flag doubles as the record that it is still under way, so nothing else
 * may switch the children on or off during a burst.
 */
#include "hub/main/CoinBurst.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "level/inventory/ItemComponent.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

namespace {

constexpr Rect kScatterArea{{-280, -60}, {-180, 280}};
constexpr float kGrowSeconds = 0.1F;

/// The shortest and the longest that a stage of a coin's way takes.
struct SecondsRange {
    // Each call draws a new value, which is what makes the coins arrive at different moments.
    float Draw() const { return Random::Range(min, max); }

    float min;
    float max;
};

constexpr SecondsRange kScatter{0.1F, 0.2F};
constexpr SecondsRange kUntilFlight{0.1F, 0.6F};
constexpr SecondsRange kFlight{0.2F, 0.7F};

}  // namespace

void CoinBurst::Play(Vec2 target) {
    Play(target, ItemComponent::Instance().GoldIcon(), {});
}

void CoinBurst::Play(Vec2 target, const std::string& icon, Action landed) {
    // A new burst replaces the callback of one that is still running, and the earlier callback is
    // then not called.
    landed_ = std::move(landed);
    SoundMgr::Instance().PlaySound(Sound::CoinBurst);
    for (Node* coin : node().Children()) {
        UIExp::setSprite(coin->Require<Image>(), icon);
        Throw(*coin, target);
    }
}

void CoinBurst::Throw(Node& coin, Vec2 target) {
    // Tweens left from an earlier burst would go on moving the coin and could report it as landed.
    Tweens::KillAllOn(coin);
    coin.SetLocalPosition({});
    coin.SetScale(0);
    coin.SetActive(true);
    const Vec2 spot = kScatterArea.At({Random::Range(0.0F, 1.0F), Random::Range(0.0F, 1.0F)});
    Tweens::Scale(coin, {1, 1}, kGrowSeconds).SetEase(Ease::Linear);
    Tweens::MoveLocal(coin, spot, kScatter.Draw()).SetEase(Ease::Linear);
    // The delay may be shorter than the scattering, so the two moves can overlap. The last coin
    // lands at most 0.6 + 0.7 = 1.3 seconds after the start.
    Tweens::Move(coin, target, kFlight.Draw())
        .SetDelay(kUntilFlight.Draw())
        .SetEase(Ease::InQuad)
        .OnComplete({this, [this, &coin] { OnCoinLanded(coin); }});
}

void CoinBurst::OnCoinLanded(Node& coin) {
    coin.SetActive(false);
    if (std::ranges::none_of(node().Children(), &Node::Active)) {
        landed_.CallOnce();
    }
}

void CoinBurst::OnDisable() {
    // Cleared before the coins are hidden, so a burst that is cut short does not count as landed.
    landed_ = nullptr;
    for (Node* coin : node().Children()) {
        coin->SetActive(false);
    }
}

}  // namespace bellhop
