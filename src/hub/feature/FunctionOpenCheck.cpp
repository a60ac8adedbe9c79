/*
 * Drives a feature's button through its three states: hidden, locked as a preview, or open.
 * UpdateStatus decides between them, and window, activity and enable events lead back to it. A
 * button that shows goes on to Refresh, where feature_ may start a countdown or an icon.
 * UpdateTime runs that countdown down to zero, then refreshes or hides the button. OnCreate has to
 * make feature_ before any of this, since a button without one counts as closed.
 */
#include "hub/feature/FunctionOpenCheck.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/controls/Button.h"
#include "engine/data/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ParseText.h"
#include "framework/events/EvtManager.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/feature/FunctionOpenConf.h"
#include "level/progress/LevelCompontents.h"
#include "ui/popups/UIUtils.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

// A feature without an entry here has no red dot: OnEnable asks for no check, and
// OnRedPointTrigger finds no event equal to the empty value.
std::optional<RedPointEvt> RedPointOf(FunctionOpenType type) {
    switch (type) {
        case FunctionOpenType::CHAPTERSELECT:
            return RedPointEvt::HotelProfit;
        case FunctionOpenType::ACHIEVEMENT:
            return RedPointEvt::Achievement;
        case FunctionOpenType::SAVINGPOT:
            return RedPointEvt::SavingPot;
        case FunctionOpenType::TODAYTASK:
            return RedPointEvt::TodayTask;
        case FunctionOpenType::BattlePass:
            return RedPointEvt::BattlePass;
        case FunctionOpenType::WinStreak:
            return RedPointEvt::WinStreak;
        case FunctionOpenType::ComeBack:
            return RedPointEvt::ComeBack;
        case FunctionOpenType::League:
            return RedPointEvt::League;
        case FunctionOpenType::SIGN:
            return RedPointEvt::Sign;
        default:
            return std::nullopt;
    }
}

}  // namespace

void FunctionOpenCheck::Read(const Element& fields) {
    functionOpenType = fields.Require<FunctionOpenType>("functionOpenType");
    fields.Read("param", param);
    fields.Read("fowardShow", fowardShow);
}

void FunctionOpenCheck::OnCreate() {
    btnImage_ = node().Get<Image>();
    objLock_ = node().Find("imgLock");
    objRed_ = node().Find("red");
    txtTime_ = node().Get<Label>("txtTime");
    tranRewardsAni_ = node().Find("tranRewardsAni");
    SetTimeText({});
    if (tranRewardsAni_) {
        tranRewardsAni_->SetActive(false);
    }
    node().Require<Button>()->onClick.Add({this, &FunctionOpenCheck::OnClick});

    feature_ = FeatureButtons::Instance().Create(functionOpenType, *this);
    // The events that a hidden button hears, and so its ways back: the hub shows, or its feature begins, as a new
    // pot does while the hub shows.
    EvtManager::Instance().AddListener(EvtName::OnWinShow, {this, &FunctionOpenCheck::OnWinShow});
    EvtManager::Instance().AddListener(EvtName::ActivityOpen, {this, &FunctionOpenCheck::OnActivityChanged});
    EvtManager::Instance().AddListener(EvtName::ActivityClose, {this, &FunctionOpenCheck::OnActivityChanged});
    // These two go through Listen, so they are dropped while the button is hidden. That is also
    // why the handler below can use feature_ unchecked: a button without one does not show.
    Listen(EvtName::OnRedPointTrigger, {this, &FunctionOpenCheck::OnRedPointTrigger});
    Listen(EvtName::AutoPopEnd, {this, [this] { feature_->OnAutoOpenEnd(); }});
}

void FunctionOpenCheck::Listen(std::string_view evtName, Callback<const Args&> handler) {
    const auto whileShown = [this, handler = std::move(handler)](const Args& args) {
        if (Live()) {
            handler(args);
        }
    };
    EvtManager::Instance().AddListener(evtName, {this, whileShown});
}

void FunctionOpenCheck::OnEnable() {
    UpdateStatus();
    // Triggers that came while the button was hidden went unheard, so the state of the dot is
    // asked for anew.
    if (const auto key = RedPointOf(functionOpenType)) {
        RedPointCompontents::Instance().CheckRedPoinTrigger(*key);
    }
}

void FunctionOpenCheck::OnDisable() {
    // Neither the countdown nor the icon outlives the button's time on screen; the Refresh at the
    // end of UpdateStatus gives the feature the chance to set them up again.
    timerData_.Reset();
    iconAni_.Clear();
}

void FunctionOpenCheck::UpdateStatus() {
    const bool open = Open();
    if (!open && !Previewed()) {
        Hide();
        return;
    }
    if (btnImage_) {
        UIExp::SetDarken(btnImage_, !open);
    }
    if (objLock_) {
        objLock_->SetActive(!open);
    }
    // Activation has to precede Refresh, which does nothing while the button is not live.
    node().SetActive(true);
    Refresh();
}

void FunctionOpenCheck::Hide() {
    node().SetActive(false);
}

std::optional<FunctionOpenCheck::Preview> FunctionOpenCheck::ReadPreview() const {
    const FunctionOpenConf* conf = FunctionOpenCompontents::Instance().GetConf(functionOpenType);
    std::vector<int> numbers;
    // Text that parses to 8 and 10500 gives a preview from level 8 with tip 10500. Text that
    // doesn't parse, or holds fewer than two numbers, gives none.
    if (!conf || !ParseText(conf->param, numbers) || numbers.size() < 2) {
        return std::nullopt;
    }
    return Preview{numbers[0], numbers[1]};
}

bool FunctionOpenCheck::Previewed() const {
    const auto preview = ReadPreview();
    // With a preview level of 8, a player whose highest level is 7 sees no button, and at 8 the
    // locked one appears.
    return feature_ && fowardShow && preview && LevelCompontents::Instance().CurMaxLevel() >= preview->level;
}

void FunctionOpenCheck::Refresh() {
    if (Live()) {
        // The old countdown stops first, so that the feature decides afresh whether one is needed.
        timerData_.Reset();
        feature_->Refresh();
    }
}

void FunctionOpenCheck::StartCountdown() {
    timerData_.Reset();
    // The timer is not running yet during this first call, so a time of zero is merely displayed.
    // Were the timer started before it, UpdateTime would call Refresh, and a feature that starts
    // its countdown there would come straight back here.
    UpdateTime();
    timerData_ = TimerMgr::Instance().AddLoopTimer(1, {this, &FunctionOpenCheck::UpdateTime});
}

void FunctionOpenCheck::UpdateTime() {
    // A deadline already past gives a negative time, which shows as zero.
    const float seconds = std::max(feature_->OverTime(), 0.0F);
    SetTimeText(TimeUtils::ConvertTimeToHHMMSS(seconds));
    // With 2 seconds left, the ticks show 1 and then 0, and the second one passes this test and
    // ends the countdown. A call without a running timer just updates the text.
    if (seconds > 0 || !timerData_.Active()) {
        return;
    }
    if (Open()) {
        Refresh();
    } else {
        Hide();
    }
}

void FunctionOpenCheck::SetTimeText(std::string text) {
    if (txtTime_) {
        txtTime_->SetText(std::move(text));
    }
}

void FunctionOpenCheck::OnClick() {
    if (Open()) {
        feature_->OnClick();
    } else if (const auto preview = ReadPreview()) {
        UIUtils::ShowDesTip(StringConfMgr::GetLanguage(preview->tip), node().Position());
    }
}

void FunctionOpenCheck::OnWinShow(const Args& args) {
    if (args.Get<std::string>(0) == WinName::Main) {
        UpdateStatus();
    }
}

void FunctionOpenCheck::OnActivityChanged(const Args& args) {
    const auto activity = args.Get<FunctionOpenType>(0);
    // A hidden button answers to its own feature alone, while a visible one goes on to the test
    // below whichever feature changed. When the league opens, the hidden league button can thus
    // appear, and other hidden buttons stay as they are.
    if (!Live() && activity != functionOpenType) {
        return;
    }
    if (activity == FunctionOpenType::League || activity == FunctionOpenType::SAVINGPOT) {
        UpdateStatus();
    }
}

void FunctionOpenCheck::OnRedPointTrigger(const Args& args) {
    if (!objRed_ || args.Get<RedPointEvt>(0) != RedPointOf(functionOpenType)) {
        return;
    }
    const bool lit = args.Get<bool>(1);
    // A locked preview never shows a lit dot, even when the trigger says so.
    objRed_->SetActive(lit && Open());
    // The come-back has no countdown; its dot going out is the news that it has ended.
    if (functionOpenType == FunctionOpenType::ComeBack && !lit && !Open()) {
        Hide();
    }
}

}  // namespace bellhop
