/*
 * Opens and closes a panel with two clips, steered by the flag isShow_. Show activates the node
 * before its clip starts, while Hide leaves it active until OnAniComplate sees that the clip has
 * ended.
 */
#include "liveops/battlepass/windows/BattlePassChildBase.h"

#include <utility>

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "framework/events/EvtManager.h"
#include "framework/presentation/ClipEventAttach.h"

namespace bellhop {

void BattlePassChildBase::CacheComponent() {
    clips_ = node().Require<ClipPlayer>();
    node().Require<ClipEventAttach>()->SetEventBack("OnAniComplate", {this, &BattlePassChildBase::OnAniComplate});
    node().Require<Button>("content/btnClose")->onClick.Add({this, &BattlePassChildBase::OnClickClose});
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &BattlePassChildBase::OnPayEnd});
}

void BattlePassChildBase::Show() {
    node().SetActive(true);
    node().interactable = true;
    // A repeated Show does not restart the clip.
    if (!std::exchange(isShow_, true)) {
        clips_->Play("open");
    }
}

void BattlePassChildBase::Hide() {
    // Input stops at once, though the panel stays visible while it closes.
    node().interactable = false;
    if (std::exchange(isShow_, false)) {
        clips_->Play("close");
    }
}

void BattlePassChildBase::OnAniComplate() {
    // Both clips end here. The flag decides, so a panel that was shown again while closing stays
    // active.
    node().SetActive(isShow_);
}

void BattlePassChildBase::OnPayEnd() {
    if (isShow_) {
        OnBuyGold();
    }
}

}  // namespace bellhop
