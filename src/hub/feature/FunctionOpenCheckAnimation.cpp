// The moving parts of a feature's button.
#include <fmt/format.h>

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/resources/ResMgr.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

constexpr float kFlyDistance = 261;
constexpr float kFlySeconds = 0.3F;
// The last scale has to be 1, since the button keeps whatever size the pulse ends on.
constexpr float kPulseScales[] = {1.1F, 0.95F, 1.1F, 1};
constexpr float kPulseSeconds = 0.1F;
constexpr Vec2 kUnlockEndScale{0.3F, 0.3F};

// Offsets are relative to the button: Left starts at (-261, 0) and Above at (0, 261).
Vec2 FlyStart(FlyFrom side) {
    const float distance = side == FlyFrom::Left || side == FlyFrom::Below ? -kFlyDistance : kFlyDistance;
    return side == FlyFrom::Left || side == FlyFrom::Right ? Vec2{distance, 0} : Vec2{0, distance};
}

}  // namespace

void FunctionOpenCheck::SetSprite(const std::string& sprite) {
    UIExp::setSprite(btnImage_, sprite, true);
}

void FunctionOpenCheck::ShowIcon(const std::string& prefab, const std::string& animation) {
    const auto start = [this, animation](Node& icon) {
        for (Image* image : icon.GetAllBelow<Image>()) {
            // UpdateStatus darkens just the button's own image, so the icon's images need the same
            // treatment here to look locked.
            UIExp::SetDarken(image, !Open());
        }
        if (auto* skeleton = icon.Get<SpineAniHandle>(); skeleton && !animation.empty()) {
            skeleton->PlayAniByName(animation, true);
        }
    };
    iconAni_.Show(prefab, node(), {this, start});
}

void FunctionOpenCheck::PlayRewardFlyAni(FlyFrom side, int num, const std::string& sprite) {
    if (!tranRewardsAni_) {
        return;
    }
    Node& reward = *tranRewardsAni_;
    if (!sprite.empty()) {
        UIExp::setSprite(reward.Require<Image>(), sprite);
    }
    reward.Require<Label>("txtNum")->SetText(fmt::format("+{}", num));
    reward.SetLocalPosition(FlyStart(side));
    // The previous flight shrank this node to nothing, so its scale has to be restored before it
    // can be seen again.
    reward.SetScale(1);
    reward.SetActive(true);

    // The steps run in list order: 0.3 seconds to reach the button, 0.3 to shrink away, then four
    // pulses of 0.1 on the button itself, one second in all.
    std::vector<Tween> steps{Tweens::MoveLocal(reward, {}, kFlySeconds), Tweens::Scale(reward, {}, kFlySeconds)};
    for (const float scale : kPulseScales) {
        steps.push_back(Tweens::Scale(node(), {scale, scale}, kPulseSeconds));
    }
    Tweens::Sequence(steps);
}

void FunctionOpenCheck::PlayUnlock(const std::string& prefab) {
    const auto fly = [this](Node* flyer) {
        // If the prefab could not be made there is nothing to fly, but input still has to be
        // unblocked and the button updated.
        if (!flyer) {
            EndUnlock();
            return;
        }
        // The flyer hangs under the tip panel and not under the button, so it moves by world
        // position. Both tweens take 0.3 seconds, which lets the end of the scaling stand for the
        // end of the flight.
        Tweens::Move(*flyer, node().Position(), kFlySeconds).SetEase(Ease::Linear);
        Tweens::Scale(*flyer, kUnlockEndScale, kFlySeconds)
            .SetEase(Ease::Linear)
            .OnComplete({flyer, &Node::Destroy})
            .OnComplete({this, &FunctionOpenCheck::EndUnlock});
    };
    WindowMgr& windows = WindowMgr::Instance();
    // Input is blocked before the load begins, so that taps are held off while the prefab is still
    // on its way.
    windows.SetClickStatus(false);
    ResMgr::Instance().InstantiateAsync(prefab, {this, fly}, &windows.TipPanel());
}

// The counterpart of the block in PlayUnlock: a new way out of that animation must also end here,
// or the player could no longer tap anything.
void FunctionOpenCheck::EndUnlock() {
    WindowMgr::Instance().SetClickStatus(true);
    UpdateStatus();
}

}  // namespace bellhop
