/*
 * Runs the map screen of the spur road. OnShow refreshes tickets and buttons while the window
 * opens; once the opening animation ends, OnShowAniComplate fills the road, places the marker,
 * pays a due reward and follows up a level just played. SecondsUpdate then keeps the countdown and
 * the tickets current. Leaving the road goes through SureSpurLevel, whose selfClose_ flag tells
 * OnHideAniComplate to dispose of the window.
 */
#include "hub/spur/SpurLevelWin.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "hub/main/CoinBurst.h"
#include "hub/spur/SpurScroll.h"
#include "hub/spur/SpurTexts.h"
#include "hub/upgrade/DeliveryCountdown.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "liveops/dressed/DressedCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void SpurLevelWin::CacheComponent() {
    WindowBase::CacheComponent();
    FitUi();
    coinBurst_ = Widget<CoinBurst>("down/btnLevelInfo/objGetGoldAnimation");
    delivery_ = Widget<DeliveryCountdown>("left/objUpgrade");
    tranCurTip_ = Child("curTip");
    spurScroll_ = Widget<SpurScroll>("ScrollView");
    spurScroll_->Init(*Child("ScrollView/center"));

    BindButton("left/btnExit", {this, &SpurLevelWin::SureSpurLevel});
    BindButton("left/objUpgrade", {this, &SpurLevelWin::OnClickDelivery});
    BindButton("top/btnSet", {this, [] { WindowMgr::Instance().OpenWin(WinName::Set); }});
    BindButton("top/CurrencyMenu/btnFightTicket", {this, &SpurLevelWin::OnClickTicket});
    BindButton("down/btnLevelInfo", {this, [this] { OpenUnlessFinished(WinName::SpurLevelStart); }});
    BindButton("down/btnUpgrade", {this, [this] { OpenUnlessFinished(WinName::Upgrade); }});
}

void SpurLevelWin::AddListener() {
    AddListen(EvtName::OnRedPointTrigger, {this, &SpurLevelWin::OnRedPointTrigger});
}

void SpurLevelWin::OnShow() {
    WindowBase::OnShow();
    // Has to be false on every show, or the next ordinary hide would dispose of the window as
    // well.
    selfClose_ = false;
    // The count is brought up to date before UpdateTicket reads it for the label.
    ItemComponent::Instance().UpdateSpurLevelTickets();
    UpdateTicket();
    tranCurTip_->Require<AutoSizeImage>("pin/imgHead")
        ->SetSprite(ItemDisplay::Icon(DressedCompontents::Instance().WornId(ActorType::Receptionist)));
    ShowLevelButton();
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::System);
    UpgradeCompontents::Instance().UpdateMinTimeExpress();
    AddSecondsUpdateTimer();

    // A reward is paid once the map has opened, and leaving before that would forfeit it.
    Transform().interactable = !RewardDue();
    // Looks at the level just behind the current one: if that closed a group, no upgrades are
    // offered on this show.
    if (!HotelIds::ClosesSpurGroup(LevelCompontents::Instance().CurLevel() - 1)) {
        OfferUpgrades();
    }
}

void SpurLevelWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    Transform().interactable = true;
    // The road is filled before the marker is placed, since the marker is hung on one of its
    // cells. Reward and result come after both.
    spurScroll_->UpdateData();
    spurScroll_->ShowCurTip(*tranCurTip_);
    if (RewardDue()) {
        PayReward();
    }
    if (LevelMgr::Instance().enterMainStatus == EnterMainStatus::FromLevel) {
        FollowResult();
    }
}

void SpurLevelWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // The flag tells a departure by SureSpurLevel from other hides, such as closing the map to
    // enter a level.
    if (selfClose_) {
        WindowMgr::Instance().DisposWin(Name());
    }
}

void SpurLevelWin::SecondsUpdate() {
    delivery_->SecondsUpdate();
    // A map left on screen over midnight shows the new day's tickets.
    ItemComponent& inventory = ItemComponent::Instance();
    // The count is taken before and after the refresh, so the label is rewritten only when the
    // number really changed.
    const int tickets = inventory.SpurLevelTiket();
    inventory.UpdateSpurLevelTickets();
    if (inventory.SpurLevelTiket() != tickets) {
        UpdateTicket();
    }
}

// Also serves as the callback of the ticket pop-up's flying icon. With a maximum of 5, a stock of
// 4 reads "4/5", 5 reads as the text for full, and 6 would read "6/5".
void SpurLevelWin::UpdateTicket() {
    const int tickets = ItemComponent::Instance().SpurLevelTiket();
    const int most = GlobalConfMgr::Instance().MaxSpurTicket();
    Widget<Label>("top/CurrencyMenu/FightTicket/txtSpurTicket")
        ->SetText(tickets == most ? StringConfMgr::GetLanguage(Text::TicketsFull)
                                  : fmt::format("{}/{}", tickets, most));
}

void SpurLevelWin::ShowLevelButton() {
    const LevelCompontents& progress = LevelCompontents::Instance();
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    const int level = progress.CurSpurlevel();
    const bool finished = progress.HotelHasComplate(level);
    // Hotel ids run on from the first: with three spur hotels the last is the first id plus 2. The
    // level button disappears only when that hotel's road is finished; on earlier roads it stays
    // and leads to the hint in OpenUnlessFinished.
    const bool lastHotel = HotelIds::HotelOf(level) + 1 >= HotelIds::FirstHotel + tables.GetSpurHotelCount();
    Child("down/btnLevelInfo")->SetActive(!finished || !lastHotel);

    Node& icon = *Child("down/btnLevelInfo/ZImage");
    // The finished test must come first. After the end of a road the current id is one past its
    // last level, and the short circuit keeps the level row from being looked up for it.
    const bool hard = !finished && tables.GetLevelConf(level)->IsHard();
    UIExp::setSprite(icon.Require<Image>(), hard ? "btn_play2" : "btn_play", true);
    // One past the end of a road is also the number of the next road's first level.
    UIExp::setText(icon.Require<Label>("txtCurrentLevel"), progress.TempSpurLevel());
}

// Leaves the spur road for good. The flag is set before Hide because the end of the hide animation
// reads it, and the status is set before ChangeSpurLevel so that it already stands when the switch
// is made.
void SpurLevelWin::SureSpurLevel() {
    selfClose_ = true;
    Hide();
    // These pop-ups belong to the road and must not outlive the map.
    for (const std::string_view popUp :
         {WinName::SpurLevelStart, WinName::SpurLevelExit, WinName::SpurLevelFail, WinName::SpurLevelTicket}) {
        WindowMgr::Instance().DisposWin(popUp);
    }
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::FromFullScreenWindow;
    LevelCompontents::Instance().ChangeSpurLevel(false);
}

void SpurLevelWin::OnClickTicket() {
    // A stock at or above the maximum gets only a message, so the sales window never opens with
    // nothing to sell.
    if (ItemComponent::Instance().SpurLevelTiket() < GlobalConfMgr::Instance().MaxSpurTicket()) {
        WindowMgr::Instance().OpenWin(WinName::SpurLevelTicket);
    } else {
        UIUtils::ShowPopAlert(Text::TicketsAlreadyFull);
    }
}

// Opens the window while the road still has a level to play. On a finished road it names the next
// hotel and the main level that opens it, and confirming this leaves the map through
// SureSpurLevel.
void SpurLevelWin::OpenUnlessFinished(std::string_view winName) {
    const LevelCompontents& progress = LevelCompontents::Instance();
    if (!progress.HotelHasComplate(progress.CurSpurlevel())) {
        WindowMgr::Instance().OpenWin(winName);
        return;
    }
    const int nextId = HotelIds::HotelOf(progress.CurSpurlevel()) + 1;
    // Without a next hotel there is no row to name, and a road that is already unlocked needs no
    // hint; the click then does nothing. The first test also protects the dereference below.
    if (!HotelConfigHepler::Instance().HasHotel(nextId) || progress.IsUnlockSpurLevel(nextId)) {
        return;
    }
    const HotelsConf& next = *HotelsConfMgr::Instance().GetModel(nextId);
    UIUtils::ShowSurePop(
        StringConfMgr::GetLanguage(Text::SpurRoadFinished, next.hotelName, HotelIds::MainNumber(next.requirement)),
        {this, &SpurLevelWin::SureSpurLevel});
}

// Unlike the upgrade button at the bottom, this one opens the window on a finished road too, and
// reports it as opened by the player.
void SpurLevelWin::OnClickDelivery() {
    WindowMgr::Instance().OpenWin(WinName::Upgrade);
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfOpen, WinName::Upgrade);
}

void SpurLevelWin::OnRedPointTrigger(const Args& args) {
    // Argument 0 is the kind of red point and argument 1 whether it shows. Other kinds pass by
    // without touching the settings button.
    if (args.Get<RedPointEvt>(0) == RedPointEvt::System) {
        Child("top/btnSet/red")->SetActive(args.Get<bool>(1));
    }
}

}  // namespace bellhop
