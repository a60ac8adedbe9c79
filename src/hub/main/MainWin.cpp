/*
 * Builds the hub's main window from child paths, wires its buttons to other windows and keeps its
 * badges current. CacheComponent finds the widgets that OnShow, SecondsUpdate and OnWinHide then
 * use directly, so it has to run before them. OnShow draws the whole state afresh; afterwards the
 * listeners update the red dots, the badges and the gift button, while the seconds timer drives
 * the two countdowns. The streak and the pass rewards are not kept here but asked from
 * MainWinSources at each refresh.
 */
#include "hub/main/MainWin.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtName.h"
#include "framework/tables/GlobalConfMgr.h"
#include "hub/main/CoinBurst.h"
#include "hub/main/GiftGroupButton.h"
#include "hub/main/MainWinSources.h"
#include "hub/upgrade/DeliveryCountdown.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "liveops/passgift/PassLevelRewardProgress.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

constexpr std::string_view kDeliveryButton = "left/ScrollView/Viewport/Content/objUpgrade";
constexpr std::string_view kGiftGroupButton = "right/ScrollView/Viewport/Content/btnGiftGroup";
// The largest count that the battle pass badge writes out: 99 appears as "99", while 100 becomes
// "99+".
constexpr int kLargestBadgeNumber = 99;

// OnRedPointTrigger goes through the whole table without stopping at a match, so one event can
// drive several dots by having several rows. An event without a row changes nothing.
constexpr std::pair<RedPointEvt, std::string_view> kRedDots[] = {
    {RedPointEvt::Mail, "top/btnMail/red"},
    {RedPointEvt::System, "top/btnSet/red"},
    {RedPointEvt::DailyGift, "top/diamond/objDailyGiftRed"},
};

}  // namespace

void MainWin::CacheComponent() {
    WindowBase::CacheComponent();
    FitUi();
    coinBurst_ = Widget<CoinBurst>("down/btnLevelInfo/objGetGoldAnimation");
    delivery_ = Widget<DeliveryCountdown>(kDeliveryButton);
    giftGroup_ = Widget<GiftGroupButton>(kGiftGroupButton);

    BindButton("down/btnLevelInfo", {this, &MainWin::OnClickLevel});
    BindWindow("top/btnHead", WinName::PlayerData);
    BindWindow("top/btnMail", WinName::MailList);
    BindWindow(kGiftGroupButton, WinName::GiftBagList);
    BindReportedWindow("top/btnSet", WinName::Set);
    BindReportedWindow("down/btnUpgrade", WinName::Upgrade);
    BindReportedWindow(kDeliveryButton, WinName::Upgrade);
    // Outside the editor this code neither binds nor shows the button.
    if (GameStartConfigs::Instance().IsEditor()) {
        BindWindow("btnGM", WinName::GM);
        Child("btnGM")->SetActive(true);
    }
}

// The lambda copies the view and not its characters, so `winName` must refer to text that outlives
// the button, as a constant does.
void MainWin::BindWindow(std::string_view path, std::string_view winName) {
    BindButton(path, {this, [winName] { WindowMgr::Instance().OpenWin(winName); }});
}

// The same path is bound twice, once to open the window and once to report that the player opened
// it. This relies on BindButton adding a handler and not replacing the earlier one.
void MainWin::BindReportedWindow(std::string_view path, std::string_view winName) {
    BindWindow(path, winName);
    BindButton(path, {this, [winName] { DataCollectMgr::Instance().CollectWin(WinStatus::SelfOpen, winName); }});
}

void MainWin::AddListener() {
    AddListen(EvtName::OnRedPointTrigger, {this, &MainWin::OnRedPointTrigger});
    AddListen(EvtName::OnWinHide, {this, &MainWin::OnWinHide});
    // A streak or a season that begins or ends while the hub shows, as at midnight, changes the badges.
    for (const std::string_view change : {EvtName::ActivityOpen, EvtName::ActivityClose}) {
        AddListen(change, {this, [this](const Args&) {
                               ShowWinStreak();
                               ShowBattlePassBadge();
                           }});
    }
}

void MainWin::OnShow() {
    WindowBase::OnShow();
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::All);
    ShowLevelButton();
    ShowWinStreak();
    ShowBattlePassBadge();
    giftGroup_->Rebuild();
    AddSecondsUpdateTimer();
    UpgradeCompontents::Instance().UpdateMinTimeExpress();
}

// The coins burst only on the return from a level that was won. The automatic windows are started
// in either case.
void MainWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    LevelMgr& hotel = LevelMgr::Instance();
    if (LevelCompontents::Instance().isVictory && hotel.enterMainStatus == EnterMainStatus::FromLevel) {
        coinBurst_->Play(GetGoldIconPos());
    }
    hotel.StartAutoOpen();
}

void MainWin::SecondsUpdate() {
    giftGroup_->SecondsUpdate();
    delivery_->SecondsUpdate();
}

void MainWin::ShowLevelButton() {
    const LevelCompontents& progress = LevelCompontents::Instance();
    // Once the hotel is complete the whole button goes, and with it the streak badge, which is its
    // child.
    const bool finished = progress.HotelHasComplate();
    Child("down/btnLevelInfo")->SetActive(!finished);
    if (finished) {
        return;
    }
    HotelConfigHepler& hotels = HotelConfigHepler::Instance();
    const LevelConf* level = hotels.GetLevelConf(progress.CurLevel());
    Node& icon = *Child("down/btnLevelInfo/ZImage");
    // A level without a config gets the ordinary picture.
    UIExp::setSprite(icon.Require<Image>(), level && level->IsHard() ? "btn_play2" : "btn_play", true);
    UIExp::setText(icon.Require<Label>("txtCurrentLevel"), progress.TempLevel());
    const HotelsConf& hotel = hotels.CurHotel();
    // The mark needs both conditions. For a hotel with id 3 and requirement 40 it shows at level
    // 40 if hotel 4 exists, but not at level 39 and not when 3 is the last hotel.
    const bool opensAHotel = progress.CurLevel() == hotel.requirement && hotels.HasHotel(hotel.id + 1);
    icon.At("ImgNexHotel").SetActive(opensAHotel);
}

void MainWin::ShowWinStreak() {
    const auto& source = MainWinSources::Instance().winStreak;
    // An unset source and a source that answers nothing both hide the badge. Zero wins is still a
    // value, so the badge then shows 0.
    const std::optional<int> wins = source ? source() : std::nullopt;
    Node& badge = *Child("down/btnLevelInfo/ZImage/imgAtyIcon");
    badge.SetActive(wins.has_value());
    UIExp::setText(badge.Require<Label>("txtNum"), wins.value_or(0));
}

void MainWin::ShowBattlePassBadge() {
    const auto& source = MainWinSources::Instance().battlePassRewards;
    const int rewards = source ? source() : 0;
    Node& button = *Child("down/btnBattlePass");
    // The dot and the number exclude each other: with no rewards, or no source, the dot shows;
    // with 3 rewards it gives way to the number 3.
    button.At("red/dot").SetActive(rewards <= 0);
    button.At("imgRedBattlePass").SetActive(rewards > 0);
    button.Require<Label>("imgRedBattlePass/txtBattlePassNum")
        ->SetText(rewards > kLargestBadgeNumber ? fmt::format("{}+", kLargestBadgeNumber) : std::to_string(rewards));
}

void MainWin::OnClickLevel() {
    // The table decides for each level whether a tap starts it at once or goes through the level's
    // window first.
    if (GlobalConfMgr::Instance().NotShowLevelDataWin(LevelCompontents::Instance().CurLevel())) {
        FightLogic::Instance().EnterLevel();
    } else {
        WindowMgr::Instance().OpenWin(WinName::LevelData);
    }
}

// The first argument is the event, the second whether its dot shows.
void MainWin::OnRedPointTrigger(const Args& args) {
    for (const auto& [key, path] : kRedDots) {
        if (key == args.Get<RedPointEvt>(0)) {
            Child(path)->SetActive(args.Get<bool>(1));
        }
    }
}

// The offers may have changed while the gift list was open, so the button reads them again when it
// closes.
void MainWin::OnWinHide(const Args& args) {
    if (args.Get<std::string>(0) == WinName::GiftBagList) {
        giftGroup_->Rebuild();
    }
}

bool MainWin::HasComplateProgress() {
    return Widget<PassLevelRewardProgress>("top/PassLevelRewardProgress")->HasComplateProgress();
}

}  // namespace bellhop
