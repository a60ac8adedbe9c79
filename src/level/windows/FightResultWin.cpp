/*
 * Plays the result of a won level as a chain of steps. OnShow rolls the gold up from 0,
 * OnGoldChanged then shows the doubling of a hard level or may offer one, and OnDoubleChanged
 * brings up Next and the costume gold. The delayed steps share stepTimer_, which is reset when the
 * window hides or the number is doubled. The answer to a video can come in between these steps,
 * and doubled_ keeps it from paying twice in one show.
 */
#include "level/windows/FightResultWin.h"

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/resources/AtlasMgr.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimerMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/LevelConditions.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/dressed/DressedConf.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/winstreak/WinStreakTips.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/ads/AdMgr.h"
#include "ui/widgets/Confetti.h"
#include "ui/widgets/JumpingNumberTextComponent.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

/// The level that teaches doubling, and needs no video for it.
constexpr int kFreeDoubleLevel = HotelIds::MainLevel(HotelIds::FirstHotel, 3);
/// From the costume badge's appearance until its gold joins the number.
constexpr float kCostumeBonusSeconds = 1.32F;

}  // namespace

void FightResultWin::CacheComponent() {
    WindowBase::CacheComponent();
    jumpingNumberText_ = Widget<JumpingNumberTextComponent>("JumpMoney");
    txtLevel_ = Widget<Label>("txtLevel");
    imgTopGold_ = Widget<Image>("imgGold");
    coins_ = Widget<Confetti>("coins");
    // ShowBonuses picks a card by using the reward as an index, so swapping two names here would
    // put gold on the wrong card.
    for (const std::string name : {"Like", "Smile", "MatchKey", "Throw", "LoseOrder", "LoseGuest"}) {
        bonuses_.emplace_back(*Child("img" + name), name);
    }
    btnNext_ = &BindButton("btnNext", {this, &FightResultWin::OnClickNext})->node();
    btnDouble_ = &BindButton("btnDouble", {this, &FightResultWin::OnClickDouble})->node();
    objVideo_ = Child("btnDouble/objVideo");
    objFanbei_ = Child("fanbei");
    objDressedAdd_ = Child("GoldUp");
    // Read before OfferDouble first overwrites this position.
    nextX_ = btnNext_->placement.anchoredPosition.x;
}

void FightResultWin::OnShow() {
    WindowBase::OnShow();
    // The level model has moved on to the next level already.
    const LevelCompontents& level = LevelCompontents::Instance();
    wonLevel_ = level.CurLevel() - 1;
    curLevelConf_ = HotelConfigHepler::Instance().GetLevelConf(wonLevel_);
    levelGold_ = level.ResultGolds();
    doubled_ = false;

    const int number = level.IsSpurLevel() ? HotelIds::SpurNumber(wonLevel_) : HotelIds::MainNumber(wonLevel_);
    txtLevel_->SetText(StringConfMgr::GetLanguage(Text::LevelWonTitle, number));
    ShowGoldIcons();
    // Double and Next are both out of sight during the first roll; OnGoldChanged may bring back
    // the one, OnDoubleChanged brings back the other.
    OfferDouble(false);
    objVideo_->SetActive(wonLevel_ != kFreeDoubleLevel);
    btnNext_->SetActive(false);
    // Needs levelGold_ from above, as the costumes' share is worked out from it.
    ShowCostumeBonus();
    objFanbei_->SetActive(curLevelConf_ && curLevelConf_->IsHard());
    if (Node* streakTip = Child("WinStreakTips"); level.IsSpurLevel()) {
        streakTip->SetActive(false);
    } else {
        WinStreakTips::Show(*streakTip);
    }

    // The victory has paid the bonuses already, so that a game that dies before this window keeps them.
    ShowBonuses();
    ChangeGoldNumber(0, levelGold_);
    After(jumpingNumberText_->Duration(), {this, &FightResultWin::OnGoldChanged});
}

// Drops the step still pending, which would otherwise go on changing the buttons and badge of a
// hidden window.
void FightResultWin::OnHide() {
    WindowBase::OnHide();
    stepTimer_.Reset();
}

void FightResultWin::ShowGoldIcons() {
    const std::string icon = ItemComponent::Instance().GoldIcon();
    UIExp::setSprite(imgTopGold_, icon + "-3");
    AtlasMgr::Instance().LoadSprite(icon, {coins_, [coins = coins_](const Sprite* coin) { coins->sprite = coin; }});
}

void FightResultWin::ShowBonuses() {
    for (const VictoryBonus& bonus : VictoryBonuses(curLevelConf_)) {
        bonuses_[bonus.reward].Show(bonus.gold, bonus.count);
    }
}

int FightResultWin::BonusGold() const {
    int gold = 0;
    for (const BonusCard& card : bonuses_) {
        gold += card.Gold();
    }
    return gold;
}

// The amount comes from ResultGoldBonus alone. The loop only finds the badge's icon: the first
// worn costume that shows a bonus and adds result gold, with the waiter asked before the
// receptionist.
void FightResultWin::ShowCostumeBonus() {
    const DressedCompontents& costumes = DressedCompontents::Instance();
    addGold_ = costumes.ResultGoldBonus(levelGold_);
    // The badge appears once the level's own gold has been counted.
    objDressedAdd_->SetActive(false);
    for (const ActorType role : {ActorType::Waiter, ActorType::Receptionist}) {
        const DressedConf* worn = costumes.Worn(role);
        if (worn && worn->ShowsBonus() && worn->HasAttribute(FightAttribute::AddResultGold)) {
            UIExp::setSprite(objDressedAdd_->Require<Image>("imgGoldUp"), worn->BonusIcon());
            return;
        }
    }
}

// An amount of 0 or less reaches neither the inventory nor the tasks.
void FightResultWin::AddGold(int num) {
    if (num > 0) {
        ItemComponent::Instance().AddItemNum(ItemId::Gold, num);
        TaskComponent::Instance().OnLevelGold(num);
    }
}

void FightResultWin::ReportGold(int num, std::string_view detail) {
    DataCollectMgr::Instance().CollectResourceGet(ItemComponent::Instance().ChapterGoldId(), num, "战斗结算", detail);
}

// Only the display is skipped when the window is hidden; AddGold does not pass through here, so a
// payout still goes ahead.
void FightResultWin::ChangeGoldNumber(int start, int end) {
    if (!IsShow()) {
        return;
    }
    // The counter has a wheel for each decimal place, the highest first; those that would stay at 0 are put away.
    Node& wheels = jumpingNumberText_->node();
    // With 6 wheels and an end of 1250, 2 are unused: wheels 0 and 1 go off and the last four
    // stay. The end decides the width because the rolls count upwards.
    const int unused = wheels.ChildCount() - static_cast<int>(std::to_string(end).size());
    for (int i = 0; i < wheels.ChildCount(); ++i) {
        wheels.Child(i).SetActive(i >= unused);
    }
    SoundMgr::Instance().PlaySound(Sound::GoldRoll);
    jumpingNumberText_->Change(start, end);
    coins_->Burst();
}

void FightResultWin::After(float seconds, Action step) {
    stepTimer_ = TimerMgr::Instance().AddTimer(seconds, std::move(step));
}

void FightResultWin::OnGoldChanged() {
    if (curLevelConf_ && curLevelConf_->IsHard()) {
        // The victory has paid the doubling of a hard level already.
        ShowDouble();
        After(jumpingNumberText_->Duration(), {this, &FightResultWin::OnDoubleChanged});
        return;
    }
    OfferDouble(LevelCompontents::Instance().HasDoubleGold(levelGold_, wonLevel_));
    // There is no second roll to wait for here, so Next appears at once, with or without the offer
    // beside it.
    OnDoubleChanged();
}

void FightResultWin::OnDoubleChanged() {
    btnNext_->SetActive(true);
    if (addGold_ <= 0) {
        return;
    }
    objDressedAdd_->SetActive(true);
    // A doubled number has the costumes' gold in it already.
    if (doubled_) {
        return;
    }
    // The shown number is read when the timer fires, not when it is set. With 120 on display and
    // 30 from the costumes, it rolls from 120 to 150.
    const auto rollCostumeBonus = [this] {
        const int shown = jumpingNumberText_->CurNumber();
        ChangeGoldNumber(shown, shown + addGold_);
    };
    After(kCostumeBonusSeconds, {this, rollCostumeBonus});
}

// Next moves to x 0 when it stands alone and returns to its cached place beside Double.
void FightResultWin::OfferDouble(bool offer) {
    btnDouble_->SetActive(offer);
    btnNext_->placement.anchoredPosition.x = offer ? nextX_ : 0;
}

// Changes the display only and grants nothing. With 100 from the level and 20 from the costumes,
// the number rolls from 100 to 240.
void FightResultWin::ShowDouble() {
    doubled_ = true;
    // The doubled number has the costumes' gold in it, so a roll of that which is still to come must not cut in.
    stepTimer_.Reset();
    OfferDouble(false);
    ChangeGoldNumber(levelGold_, (levelGold_ + addGold_) * 2);
    std::ranges::for_each(bonuses_, &BonusCard::Double);
}

int FightResultWin::OnDoubleReward() {
    // Has to be summed before ShowDouble, which doubles the cards. With 100 from the level, 20
    // from the costumes and 30 on the cards, 150 is granted; summed afterwards it would be 180.
    const int granted = levelGold_ + addGold_ + BonusGold();
    ShowDouble();
    AddGold(granted);
    return granted;
}

void FightResultWin::OnClickDouble() {
    // The free level takes the same path as a watched video, so the guard and the report in
    // OnAdBack apply to both.
    if (wonLevel_ == kFreeDoubleLevel) {
        OnAdBack(true);
    } else {
        AdMgr::Instance().ShowRewardAd({this, &FightResultWin::OnAdBack}, "结算双倍");
    }
}

void FightResultWin::OnAdBack(bool result) {
    // ShowDouble sets doubled_, so a second positive answer in the same show grants and reports
    // nothing. A negative answer leaves the offer as it is.
    if (result && !doubled_) {
        ReportGold(OnDoubleReward(), "战斗结算双倍金币奖励");
    }
}

void FightResultWin::OnClickNext() {
    Hide();
    FightLogic::Instance().LeaveFight();
}

}  // namespace bellhop
