/*
 * Places one gift marker, shows whether its gift is received, and answers a click with a tip that
 * names its level. OnCreate has to run before UpdateData, PlayGet or ShowReceied, which use the
 * pointers that it finds.
 */
#include "liveops/passgift/PassLevelReward.h"

#include "engine/controls/Button.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/text/StringConfMgr.h"
#include "ui/popups/UIUtils.h"

namespace bellhop {

namespace Text {
constexpr int GiftAtLevel = 10780;
}  // namespace Text

namespace {

/// From this many on, the gifts are smaller and stand above the bar.
constexpr int kCrowdedGifts = 4;
constexpr float kMarkerHeight = 6;
constexpr float kCrowdedMarkerHeight = 25;

}  // namespace

void PassLevelReward::Read(const Element& fields) {
    fields.Read("scale", scale_);
    fields.Read("crowdedScale", crowdedScale_);
}

void PassLevelReward::OnCreate() {
    ani_ = node().Require<SpineAniHandle>();
    received_ = &node().At("received");
    node().Require<Button>()->onClick.Add({this, &PassLevelReward::OnClick});
}

// Among 3 gifts the marker gets `scale_` and height 6, among 4 `crowdedScale_` and height 25. Only
// the child `gift` is scaled, not the whole marker.
void PassLevelReward::UpdateData(float posx, bool received, int level, int totalnum) {
    const bool crowded = totalnum >= kCrowdedGifts;
    curLevel_ = level;
    received_->SetActive(received);
    node().At("gift").SetScale(crowded ? crowdedScale_ : scale_);
    node().SetLocalPosition({posx, crowded ? kCrowdedMarkerHeight : kMarkerHeight});
}

void PassLevelReward::PlayGet() {
    ani_->PlayAniByName("state2");
}

void PassLevelReward::ShowReceied() {
    received_->SetActive(true);
}

void PassLevelReward::OnClick() {
    // The visibility of the received mark doubles as the state, so ShowReceied also puts an end to
    // the tip.
    if (!received_->Active()) {
        UIUtils::ShowDesTip(StringConfMgr::GetLanguage(Text::GiftAtLevel, curLevel_), node().Position(),
                            /*dirUp=*/false);
    }
}

}  // namespace bellhop
