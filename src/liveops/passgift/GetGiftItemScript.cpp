/*
 * Plays how one granted item appears and, for pieces, how the bar towards their booster fills.
 * SetData must come before PlayAnimation. From there the clips' events drive the steps:
 * OnAniComplate works out the bars and starts the next clip, StartToGrow tweens one bar, and
 * OnAniUpdataComplate goes on to the following one. The pieces are counted on across bars, and
 * ShowPieces reduces them to the bar in view.
 */
#include "liveops/passgift/GetGiftItemScript.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/clip/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/Counts.h"
#include "framework/presentation/ClipEventAttach.h"
#include "hub/main/MainWin.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/ItemId.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr const char* kBarCompletedClip = "fragmentsUpdata";
constexpr const char* kSettledClip = "afterUpdata";
constexpr float kPartBarSeconds = 1;
constexpr float kWholeBarSeconds = 0.5F;

/// The count of pieces still to come fades, in steps, as their share dwindles.
float GainOpacity(float share) {
    // At the very end the share itself is the opacity, so the label is gone at 0. A share of 0.3
    // gives 0.5, and one of 0.6 gives 0.8.
    if (share <= 0.05F) {
        return share;
    }
    if (share < 0.5F) {
        return 0.5F;
    }
    return share < 0.8F ? 0.8F : 1;
}

Vec2 HomeOf(int itemId, const MainWin& hub) {
    if (itemId == ItemComponent::Instance().ChapterGoldId()) {
        return hub.GetGoldIconPos();
    }
    if (itemId == ItemId::Diamond) {
        return hub.GetGotIconPos();
    }
    return itemId == ItemId::UnlimitedEnergy ? hub.GetEnegryIconPos() : hub.GetLevelIconPos();
}

}  // namespace

void GetGiftItemScript::OnCreate() {
    clips_ = node().Require<ClipPlayer>();
    ClipEventAttach* relay = node().Require<ClipEventAttach>();
    relay->SetEventBack("OnAniComplate", {this, &GetGiftItemScript::OnAniComplate});
    relay->SetEventBack("StartToGrow", {this, &GetGiftItemScript::StartToGrow});
    relay->SetEventBack("OnAniUpdataComplate", {this, &GetGiftItemScript::OnAniUpdataComplate});
}

void GetGiftItemScript::SetData(const ItemConf& item, int num) {
    // Only the address is kept, so the conf must live as long as this component may use it.
    item_ = &item;
    num_ = num;
    UIExp::setSprite(node().Require<Image>("objAni/objItem/imgIcon"), item.icon);
    node().Require<Label>("objAni/objItem/txtNum")->SetText("x" + ItemDisplay::CountText(item.id, num));
}

void GetGiftItemScript::PlayAnimation() {
    node().SetActive(true);
    clips_->Play("getRewardItem");
}

void GetGiftItemScript::OnAniComplate() {
    // Besides choosing pieces, this keeps 0 out of the later divisions by `max_` and `num_`.
    if (item_->type != ItemType::Pieces || item_->PiecesPerWhole() <= 0 || num_ <= 0) {
        return;
    }
    const int have = ItemComponent::Instance().GetItemNum(item_->id);
    max_ = item_->PiecesPerWhole();
    // A grant may be as large as a count, so the bars are reckoned wider than one.
    const std::int64_t missing = std::int64_t{num_} - have;
    // `have` already includes the grant, so the state before it is worked back. With 5 pieces to a
    // booster, 9 granted and 2 now held, 7 are missing, which rounds up to 2 bars, and the start
    // is 2 + 10 - 9 = 3.
    lvUpCont_ = missing <= 0 ? 0 : static_cast<int>((missing + max_ - 1) / max_);
    lvUpedCont_ = 0;
    start_ = static_cast<int>(have + std::int64_t{lvUpCont_} * max_ - num_);
    shown_ = start_;
    UIExp::setSprite(node().Require<Image>("objAni/objFragments/item/imgjFragments"),
                     ItemDisplay::Icon(item_->WholeId()));
    ShowPieces(static_cast<float>(start_));
    clips_->Play("beginToUpdata");
}

void GetGiftItemScript::StartToGrow() {
    node().At("objAni/objItem").SetActive(false);
    // In that example the bar grows from 3 to 5, then from 5 to 10, each ending in the completion
    // clip, and last from 10 to 12.
    if (lvUpedCont_ < lvUpCont_) {
        GrowTo(Counts::Times(lvUpedCont_ + 1, max_), lvUpedCont_ == 0 ? kPartBarSeconds : kWholeBarSeconds,
               kBarCompletedClip);
    } else if (lvUpCont_ == 0) {
        GrowTo(Counts::Add(start_, num_), kPartBarSeconds, kSettledClip);
    } else {
        // After completed bars the settling clip runs alongside this last growth; when no bar was
        // completed, it waits for the growth to end.
        GrowTo(Counts::Add(start_, num_), kPartBarSeconds, nullptr);
        clips_->Play(kSettledClip);
    }
}

void GetGiftItemScript::OnAniUpdataComplate() {
    ++lvUpedCont_;
    StartToGrow();
}

void GetGiftItemScript::GrowTo(int pieces, float seconds, const char* nextClip) {
    // `shown_` takes the target at once, so the next growth starts where this one is to end.
    const auto from = static_cast<float>(std::exchange(shown_, pieces));
    tween_ = Tweens::Value(from, static_cast<float>(pieces), seconds, {this, &GetGiftItemScript::ShowPieces})
                 .SetEase(Ease::OutCirc);
    if (nextClip) {
        tween_.OnComplete({this, [this, nextClip] { clips_->Play(nextClip); }});
    }
}

void GetGiftItemScript::ShowPieces(float pieces) {
    Node& progress = node().At("objAni/objFragments/progress");
    const auto perBar = static_cast<float>(max_);
    // Only the remainder is shown: at 5 to a bar, 12 pieces read 2/5, and exactly 10 read 0/5 with
    // an empty bar.
    const int whole = static_cast<int>(pieces);
    progress.Require<Image>("imgProgress")->fill.amount = std::fmod(pieces, perBar) / perBar;
    progress.Require<Label>("txtProgress")->SetText(fmt::format("{}/{}", whole % max_, max_));

    const int surplusNum = Counts::Less(Counts::Add(start_, num_), whole);
    Label* gain = progress.Require<Label>("txtAddNum");
    gain->SetText(fmt::format("+{}", surplusNum));
    gain->node().opacity = GainOpacity(static_cast<float>(surplusNum) / static_cast<float>(num_));
}

void GetGiftItemScript::PlayFlyItem() {
    const MainWin* hub = WindowMgr::Instance().GetWindow<MainWin>(WinName::Main);
    if (hub && item_ && node().Active()) {
        UIUtils::MoveItemAni(*item_, node().Position(), HomeOf(item_->id, *hub));
    }
}

}  // namespace bellhop
