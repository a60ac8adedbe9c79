/*
 * Grants a hotel's completion pack as soon as the pop-up shows, then leads on to the chapter map.
 * OnShow looks the pack up, keeps it in curRewardConf_, has ShowRewards lay it out and grants it.
 * OnClickGo takes that same pointer to decide whether the items are presented once more before the
 * map opens. The button therefore pays nothing itself.
 */
#include "hub/chapter/HotelUnlockWin.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/state/GlobCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/BaseItem.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace Text {
constexpr int HotelUnlockTitle = 10688;
constexpr int HotelUnlockGo = 10689;
constexpr int HotelUnlockMessage = 10690;
}  // namespace Text

namespace {

/// Smaller icons let many rewards share the board.
float RewardIconScale(std::size_t rewards) {
    // Four rewards keep scale 1, five get 0.6 and six or more get 0.5.
    constexpr std::size_t kFullBoard = 5;
    if (rewards < kFullBoard) {
        return 1;
    }
    return rewards == kFullBoard ? 0.6F : 0.5F;
}

void OpenChapterMap() {
    WindowMgr::Instance().CloseWin(WinName::Main);
    WindowMgr::Instance().OpenWin(WinName::Chapter);
}

}  // namespace

void HotelUnlockWin::CacheComponent() {
    WindowBase::CacheComponent();
    Widget<Label>("Content/title")->SetText(StringConfMgr::GetLanguage(Text::HotelUnlockTitle));
    Widget<Label>("Content/showText")->SetText(StringConfMgr::GetLanguage(Text::HotelUnlockMessage));
    Widget<Label>("Content/btnGo/txtGo")->SetText(StringConfMgr::GetLanguage(Text::HotelUnlockGo));
    BindButton("Content/btnGo", {this, &HotelUnlockWin::OnClickGo});
}

void HotelUnlockWin::OnShow() {
    WindowBase::OnShow();
    // The opener may pass the id of the hotel; without one the current hotel counts.
    const int hotelId = winDatas.GetOr(0, HotelConfigHepler::Instance().CurHotel().id);
    const HotelsConf* hotel = HotelsConfMgr::Instance().GetModel(hotelId);
    // The picture is of the hotel after this one: id 3 shows the icon of hotel 4. Past the last
    // row there is no next hotel, and the image keeps its sprite.
    if (const HotelsConf* next = HotelsConfMgr::Instance().GetModel(hotelId + 1)) {
        UIExp::setSprite(Widget<Image>("Content/hotelImage"), next->icon);
    }
    // Shown is paid: the debt ends in the step that grants the pack.
    GlobCompontents::Instance().SettleHotelUnlock();
    const std::string packId = hotel ? hotel->chapterPassGifts : std::string();
    curRewardConf_ = packId.empty() ? nullptr : GiftPackConfMgr::Instance().GetModel(packId);
    // The picture and the reward board exclude each other, so a hotel without a pack shows the
    // next hotel instead of an empty board.
    Child("Content/hotelImage")->SetActive(!curRewardConf_);
    Child("Content/backBorad")->SetActive(curRewardConf_ != nullptr);
    Child("Content/journey")->SetActive(curRewardConf_ != nullptr);
    if (curRewardConf_) {
        constexpr std::string_view kReason = "通关地区奖励";
        ShowRewards(*curRewardConf_);
        curRewardConf_->Grant();
        DataCollectMgr::Instance().CollectResourceGet(curRewardConf_->itemid, curRewardConf_->num, kReason, kReason);
    }
}

void HotelUnlockWin::ShowRewards(const GiftPackConf& pack) {
    Node& board = *Child("Content/backBorad");
    BaseItem::FillRow(board, pack.itemid, pack.num);
    // FillRow has to come first, since the share is worked out from the children on the board.
    // With 600 units and six children the share is 100: a cell 120 wide narrows to 100, while one
    // 80 wide stays as it is.
    const float share = board.Size().x / static_cast<float>(board.ChildCount());
    for (Node* cell : board.Children()) {
        cell->SetSize({std::min(cell->Size().x, share), cell->Size().y});
        cell->At("imgIcon").SetScale(RewardIconScale(pack.itemid.size()));
    }
}

void HotelUnlockWin::OnClickGo() {
    Hide();
    // Emptying the field while reading it means that another call would go straight to the map and
    // not present the pack again.
    if (const GiftPackConf* pack = std::exchange(curRewardConf_, nullptr)) {
        // This window is gone by the time that one closes.
        DisplayItemWin::Open(pack->itemid, pack->num, {kUnowned, [] { OpenChapterMap(); }});
    } else {
        OpenChapterMap();
    }
}

}  // namespace bellhop
