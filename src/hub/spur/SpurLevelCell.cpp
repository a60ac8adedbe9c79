/*
 * Draws one stone of the road and answers taps on it. Init finds the stone's parts, and the
 * presence of a reward image decides from then on whether it behaves as a reward stone. UpdateData
 * gives it a level, on which its pictures and tips depend. Taps compare that level with the
 * progress of the moment, while the pictures change only with the next UpdateData.
 */
#include "hub/spur/SpurLevelCell.h"

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/spur/SpurTexts.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr std::string_view kBeckonClip = "beckon";

// The pack's own icon wins; without one the first item's icon stands in. No pack, or a pack with
// neither, gives an empty name.
std::string PackIcon(const GiftPackConf* pack) {
    if (!pack) {
        return {};
    }
    return pack->icon.empty() && !pack->itemid.empty() ? ItemDisplay::Icon(pack->itemid.front()) : pack->icon;
}

}  // namespace

const GiftPackConf* SpurLevelCell::RewardOf(int levelId) {
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    // A level missing from the tables counts as one without a reward, so callers need only a
    // single null check.
    const LevelConf* level = tables.HasLevel(levelId) ? tables.GetLevelConf(levelId) : nullptr;
    return level && !level->reward.empty() ? GiftPackConfMgr::Instance().GetModel(level->reward) : nullptr;
}

void SpurLevelCell::Init(Node& cell) {
    node_ = &cell;
    imgBg_ = cell.Require<Image>("imgBg");
    // The reward image is optional, unlike the background. It has a button of its own, so a tap on
    // it is handled by OnClickReward and not by OnClick.
    imgReward_ = cell.Get<AutoSizeImage>("imgBg/imgReward");
    UIExp::addClick(cell.Require<Button>("imgBg"), {this, &SpurLevelCell::OnClick});
    if (imgReward_) {
        UIExp::addClick(imgReward_->node().Require<Button>(), {this, &SpurLevelCell::OnClickReward});
    }
}

void SpurLevelCell::UpdateData(int levelId) {
    curLevel_ = levelId;
    UIExp::setSprite(imgBg_, Background());
    if (auto* txtLevel = node_->Get<Label>("imgBg/txtLevel")) {
        UIExp::setText(txtLevel, HotelIds::SpurNumber(levelId));
    }
    if (imgReward_) {
        ShowReward();
    }
}

bool SpurLevelCell::Passed() const {
    // The comparison is strict because the current level has not been won yet: with id N current,
    // N - 1 is passed and N is not.
    return curLevel_ < LevelCompontents::Instance().CurSpurlevel();
}

// A plain stone needs its road unlocked as well as its level passed before it changes. On reward
// stones being passed is tested first, so the last stone of a road loses its special picture once
// it is won.
const char* SpurLevelCell::Background() const {
    const int hotel = HotelIds::HotelOf(curLevel_);
    if (!imgReward_) {
        return Passed() && LevelCompontents::Instance().IsUnlockSpurLevel(hotel) ? "zx-ziji" : "zx-di";
    }
    if (Passed()) {
        return "zx-lv";
    }
    return curLevel_ == HotelIds::SpurLevel(hotel, HotelIds::SpurLevelsPerHotel) ? "zx-zi" : "zx-lan";
}

// Sets hook, effect and animation in both directions, because a cell can be refilled with a level
// in the other state.
void SpurLevelCell::ShowReward() {
    imgReward_->SetSprite(PackIcon(RewardOf(curLevel_)));
    node_->At("imgBg/hook").SetActive(Passed());
    node_->At("imgBg/effcet").SetActive(!Passed());
    ClipPlayer* aniReward = node_->Require<ClipPlayer>();
    if (Passed()) {
        aniReward->Stop();
        // Stopping alone could leave the stone in the middle of a movement; sampling time 0 puts
        // it back to the clip's first pose.
        aniReward->Sample(kBeckonClip, 0);
    } else {
        aniReward->Play(kBeckonClip);
    }
}

float SpurLevelCell::GetAngle() const {
    return -node_->placement.rotation;
}

Vec2 SpurLevelCell::Position() const {
    return imgBg_->node().Position();
}

// The parent comes first because the position is relative to it: on a node 80 high the marker
// stands 40 above the origin.
void SpurLevelCell::ShowCurTip(Node& marker) const {
    Node& curTipRoot = imgReward_ ? imgReward_->node() : imgBg_->node();
    marker.SetParent(curTipRoot);
    marker.SetLocalPosition({0, curTipRoot.Size().y / 2});
}

Vec2 SpurLevelCell::TipPosition() const {
    return imgReward_ ? imgReward_->node().Position() : Position();
}

// Explains why a stone cannot be played yet. On an open road, levels up to and including the
// current one stay silent. With N current, N + 1 gets the "ahead" tip. On a closed road a plain
// stone names the hotel and the main level it requires, whereas a reward stone still shows its
// reward tip.
void SpurLevelCell::OnClick() const {
    const LevelCompontents& progress = LevelCompontents::Instance();
    const HotelsConf* hotel = HotelsConfMgr::Instance().GetModel(HotelIds::HotelOf(curLevel_));
    const bool roadOpen = hotel && progress.IsUnlockSpurLevel(hotel->id);
    if (!hotel || (roadOpen && curLevel_ <= progress.CurSpurlevel())) {
        return;
    }
    const std::string tip = imgReward_ || roadOpen
                                ? StringConfMgr::GetLanguage(imgReward_ ? Text::SpurRewardAhead : Text::SpurLevelAhead)
                                : StringConfMgr::GetLanguage(Text::SpurRoadClosed, hotel->hotelName,
                                                             HotelIds::MainNumber(hotel->requirement));
    UIUtils::ShowDesTip(tip, Position());
}

// Shows what a reward still to be won contains. A pack that lists no items has nothing to display,
// so only the title appears.
void SpurLevelCell::OnClickReward() const {
    const GiftPackConf* pack = RewardOf(curLevel_);
    if (Passed() || !pack) {
        return;
    }
    const std::string title = StringConfMgr::GetLanguage(Text::SpurRewardTitle, HotelIds::SpurNumber(curLevel_));
    if (pack->itemid.empty()) {
        UIUtils::ShowDesTip(title, TipPosition());
    } else {
        UIUtils::ShowItemTip(*pack, TipPosition(), title);
    }
}

}  // namespace bellhop
