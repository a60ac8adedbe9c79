/*
 * Runs the upgrade window: a list of the current hotel's installations beside a detail panel for
 * the selected one. A selection arrives as an event, `Select` looks up its row in `curSelect_`,
 * and `ShowDetail` draws the panel as locked, at its highest level, for sale or delivering. Clicks
 * are handed to `UpgradeCompontents`, whose events bring the result back to be drawn. A timer that
 * ticks each second keeps the running delivery's time and price current and hands over what is
 * due.
 */
#include "hub/upgrade/UpgradeWin.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/upgrade/AttributeStep.h"
#include "hub/upgrade/InstallationIcon.h"
#include "hub/upgrade/UpgradeAttribute.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "hub/upgrade/UpgradeTexts.h"
#include "level/config/HotelConfigHepler.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ads/AdMgr.h"
#include "ui/popups/UIUtils.h"
#include "ui/scroll/ZScrollView.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

void SetPrice(Node& tag, int price, bool affordable) {
    Label* number = tag.Require<Label>("txtNum");
    // A price of 0 hides its tag, so an upgrade paid in one currency shows only that one.
    tag.SetActive(price > 0);
    UIExp::setText(number, price);
    UIUtils::SetRedOrWirte(number, affordable);
}

/// In the early levels, closing the window leads straight on to the next level.
bool LeadsOnToLevel() {
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    const LevelCompontents& progress = LevelCompontents::Instance();
    // Holds up to and including the configured level, outside a fight, while the hotel is
    // unfinished and the level window is not ruled out for this level.
    return progress.CurLevel() <= global.GetOpenUpAndLevel(1) && !FightLogic::Instance().Fighting() &&
           !global.NotShowLevelDataWin(progress.CurLevel()) && !progress.HotelHasComplate();
}

}  // namespace

void UpgradeWin::CacheComponent() {
    WindowBase::CacheComponent();
    list_ = Widget<ZScrollView>("content/list");
    detail_ = Child("content/detail");
    BindClose();
    BindButton("content/detail/objBuy/btnUpgrade", {this, &UpgradeWin::OnClickUpgrade});
    BindButton("content/detail/objHurry/btnAccelerate", {this, &UpgradeWin::OnClickDiamonds});
    BindButton("content/detail/objHurry/btnAdAccelerate", {this, &UpgradeWin::OnClickVideo});
}

// A start selects the installation that it names, which also turns its panel from the price to the
// countdown.
void UpgradeWin::AddListener() {
    AddListen(EvtName::OnSelectUpgradeGoods, {this, [this] { Select(UpgradeCompontents::Instance().selectId); }});
    AddListen(EvtName::OnUpGradeStart, {this, [this](const Args& args) { Select(args.Get<int>(0)); }});
    AddListen(EvtName::OnUpGradeComplete, {this, &UpgradeWin::OnUpGradeComplete});
}

void UpgradeWin::OnShow() {
    WindowBase::OnShow();
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    upgrades.UpdateUpGradeRecormmend();
    // The recommendation has to be refreshed first. If nothing qualifies, the head of the hotel's
    // list is selected, so the panel is empty only when that has no row either.
    upgrades.selectId = upgrades.RecommendId() > 0 ? upgrades.RecommendId() : upgrades.GetUpGradeFirstRecormmend();

    const int hotel = LevelCompontents::Instance().CurChapter();
    const int index = upgrades.GetIndexByID(hotel, upgrades.selectId);
    list_->Init(static_cast<int>(upgrades.GetUpgradeInstallationConf(hotel).size()));
    // The list must know its count before it can scroll. A selection that is not in the list gives
    // index 0, its start.
    list_->UpdateContentPosition(index);

    ShowDeliveryPrivilege();
    Select(upgrades.selectId);
    // A delivery that was due has replaced this window by now.
    if (IsShow()) {
        AddSecondsUpdateTimer();
    }
}

void UpgradeWin::OnHide() {
    WindowBase::OnHide();
    // With no selection left, a cell drawn after this does not show as selected.
    UpgradeCompontents::Instance().selectId = UpgradeCompontents::kNone;
}

void UpgradeWin::SecondsUpdate() {
    // The countdown is drawn before the update, which may deliver this very installation; its
    // completion event then redraws the panel and can close the window.
    ShowRunningDelivery();
    UpgradeCompontents::Instance().UpdateMinTimeExpress();
}

void UpgradeWin::Select(int id) {
    curSelect_ = HotelConfigHepler::Instance().GetHotelInstallationConf(id);
    // An id without a row, such as `kNone`, hides the whole panel and with it the buttons that
    // need a selection.
    detail_->SetActive(curSelect_ != nullptr);
    if (curSelect_) {
        ShowDetail();
    }
}

void UpgradeWin::ShowDeliveryPrivilege() {
    const auto show = [this](const char* icon, int tip) {
        UIExp::setSprite(detail_->Require<Image>("objDelivery/imgIcon"), icon);
        detail_->Require<Label>("objDelivery/txtTip")->SetText(StringConfMgr::GetLanguage(tip));
    };
    const ItemComponent& inventory = ItemComponent::Instance();
    // The instant privilege is tested first and wins when the player holds both, in the same order
    // of precedence as in `OnUpLvSucceed`.
    if (inventory.GetItemNum(ItemId::InstantDelivery) > 0) {
        show("icon-plane", Text::InstantDeliveryTip);
    } else if (inventory.GetItemNum(ItemId::FastDelivery) > 0) {
        show("icon-car", Text::FastDeliveryTip);
    } else {
        show("upgradecar", Text::PlainDeliveryTip);
    }
}

void UpgradeWin::ShowDetail() {
    const UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    const HotelInstallationConf& row = *curSelect_;
    const int level = upgrades.GetHotelInstallationLevel(row.id);
    const int maxLevel = upgrades.GetInstallationMaxLv(row);
    const bool atMax = level >= maxLevel;
    const bool usable = upgrades.InstallationIsUnLock(row.unlock);
    // As in the list's cells, a stored arrival time does not count at the highest level.
    const bool delivering = !atMax && upgrades.IsDelivering(row.id);
    const bool forSale = usable && !atMax && !delivering;

    detail_->Require<InstallationIcon>("goods/icon")->Show(row);
    // The box turns purple as soon as the row's own cap is reached, if the spur road has raised
    // it. With `maxLv` 5 and a raised cap of 8, level 4 is blue and level 5 purple; without the
    // raise, level 5 stays blue.
    UIExp::setSprite(detail_->Require<Image>("goods"),
                     InstallationIcon::BoxFor(row.maxLv < maxLevel && level >= row.maxLv));
    detail_->Require<Label>("txtLevel")->SetText(StringConfMgr::GetLanguage(Text::InstallationLevel, level));
    detail_->Require<Label>("txtName")->SetText(row.Name());
    detail_->Require<Label>("txtDes")->SetText(
        usable ? row.Itemlog()
               : StringConfMgr::GetLanguage(Text::InstallationUnlocksAt, HotelIds::MainNumber(row.unlock)));

    detail_->At("objLocked").SetActive(!usable);
    detail_->At("objMaxLv").SetActive(usable && atMax);
    detail_->At("objBuy").SetActive(forSale);
    detail_->At("objHurry").SetActive(delivering);
    detail_->At("objDelivery").SetActive(forSale || delivering);
    detail_->At("objDelivery/objRunning").SetActive(delivering);
    detail_->At("attributes").SetActive(usable);
    ShowAttributes(level, atMax);
    // Only the panel for sale is filled in here. The time left, the price of hurrying and the
    // video's text come from `ShowRunningDelivery` on the timer's ticks, which is why a delivery
    // needs the timer.
    if (forSale) {
        ShowPrice(level);
    } else if (delivering) {
        GuideCompontent::Instance().AttachCondition(GuideCondition::OnAdAccelerateShow);
        AddSecondsUpdateTimer();
    }
}

void UpgradeWin::ShowPrice(int level) {
    const ItemComponent& inventory = ItemComponent::Instance();
    const UpgradePrice price = UpgradeCompontents::Instance().NextPrice(*curSelect_);
    UIExp::setSprite(detail_->Require<Image>("objBuy/prices/gold/imgIcon"), inventory.GoldIcon());
    SetPrice(detail_->At("objBuy/prices/gold"), price.gold, inventory.GoldEnough(price.gold));
    SetPrice(detail_->At("objBuy/prices/diamond"), price.diamonds, inventory.GotEnoug(price.diamonds));
    // This is the duration from the table, before any privilege shortens it;
    // `ShowDeliveryPrivilege` shows the privilege beside it.
    ShowDeliveryTime(static_cast<float>(AtLevel(curSelect_->upgradeDuration, level)));
}

void UpgradeWin::ShowDeliveryTime(float seconds) {
    // Both tests are needed: a running delivery whose time has passed also has no seconds left,
    // but it must read as a countdown at zero, not as an instant delivery. A value of -3 is shown
    // as 0.
    const bool instant = seconds <= 0 && !UpgradeCompontents::Instance().IsDelivering(curSelect_->id);
    detail_->At("objDelivery/txtInstant").SetActive(instant);
    detail_->At("objDelivery/txtTime").SetActive(!instant);
    detail_->Require<Label>("objDelivery/txtTime")->SetText(TimeUtils::ConvertTime(std::max(seconds, 0.0F)));
}

void UpgradeWin::ShowAttributes(int level, bool atMax) {
    const std::vector<AttributeStep> steps = AttributeSteps(*curSelect_, level, atMax);
    Node& rows = detail_->At("attributes");
    // The first row is the template and must exist. Three steps on a panel with one row add two
    // clones; if the next installation has two steps, the third row is hidden and kept.
    while (rows.ChildCount() < std::ssize(steps)) {
        rows.Child(0).Clone(rows);
    }
    for (int i = 0; i < rows.ChildCount(); ++i) {
        rows.Child(i).SetActive(i < std::ssize(steps));
        if (rows.Child(i).Active()) {
            rows.Child(i).Require<UpgradeAttribute>()->SetAttributeValue(steps[i]);
        }
    }
}

void UpgradeWin::ShowRunningDelivery() {
    const UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    // Called on each tick and after a video, so it must accept an empty selection or a delivery
    // that has just ended.
    if (!curSelect_ || !upgrades.IsDelivering(curSelect_->id)) {
        return;
    }
    ShowDeliveryTime(static_cast<float>(upgrades.SecondsLeft(curSelect_->id)));
    // The price falls to 0 when the time runs out. `SetPrice` would then hide the tag, so the last
    // price stays until the delivery is handed over.
    if (const int cost = upgrades.GetAccelerateUpCost(*curSelect_); cost > 0) {
        SetPrice(detail_->At("objHurry/btnAccelerate/price"), cost, ItemComponent::Instance().GotEnoug(cost));
    }
    Node& video = detail_->At("objHurry/btnAdAccelerate");
    // The button says in advance what the video will do, by the same test that
    // `ShortenExpressTime` uses to deliver or to halve.
    const int text = upgrades.VideoWouldDeliver(curSelect_->id) ? Text::VideoDelivers : Text::VideoHalvesDelivery;
    video.Require<Label>("Text")->SetText(StringConfMgr::GetLanguage(text));
    video.At("objFree").SetActive(!DataUtils::HasKey(PlayerPrefsKey::AdUpGrade));
}

// This also comes for installations other than the selected one, which need no redraw. The panel
// is drawn first because `CheckOpenExpressWin` closes this window when a delivery is waiting to be
// shown.
void UpgradeWin::OnUpGradeComplete(const Args& args) {
    if (curSelect_ && curSelect_->id == args.Get<int>(0)) {
        ShowDetail();
    }
    UpgradeCompontents::Instance().CheckOpenExpressWin();
}

void UpgradeWin::OnClickUpgrade() {
    // An empty selection is accepted here, as `StartUpInstallation` returns on null.
    UpgradeCompontents::Instance().StartUpInstallation(curSelect_);
}

void UpgradeWin::OnClickDiamonds() {
    // The selection must be set. The button lies in the panel that `Select` hides without one, in
    // a part that is shown only for a running delivery.
    UpgradeCompontents::Instance().AccelerateUp(*curSelect_);
}

void UpgradeWin::OnClickVideo() {
    if (DataUtils::HasKey(PlayerPrefsKey::AdUpGrade)) {
        AdMgr::Instance().ShowRewardAd({this, &UpgradeWin::OnAdBack}, "加速升级");
        return;
    }
    // The first time needs no video.
    DataUtils::SaveData(PlayerPrefsKey::AdUpGrade, 1);
    OnAdBack(true);
}

void UpgradeWin::OnAdBack(bool result) {
    // A video that earned no reward changes nothing. The redraw shows the halved time at once
    // instead of on the next tick, and does nothing if the delivery has arrived.
    if (result && curSelect_) {
        UpgradeCompontents::Instance().ShortenExpressTime(curSelect_->id);
        ShowRunningDelivery();
    }
}

void UpgradeWin::OnClickClose() {
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, WinName::Upgrade);
    Hide();
    if (LeadsOnToLevel()) {
        WindowMgr::Instance().OpenWin(WinName::LevelData);
    }
}

}  // namespace bellhop
