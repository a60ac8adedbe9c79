/*
 * Runs the main panel of the pass: it shows points, level and remaining time, and gives way to
 * side panels that are loaded at their first use. Show remembers the season and fills the track,
 * then Refresh repaints and restarts the countdown, which is why Show must come before any
 * Refresh. Once a second UpdateTime checks whether that season has ended, and if so it stops the
 * timer and opens the notice. Destory stops the timer and unloads the side panels.
 */
#include "liveops/battlepass/windows/BattlePassMain.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/resources/ResMgr.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/windows/BattlePassTrack.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void BattlePassMain::CacheComponent() {
    BattlePassChildBase::CacheComponent();
    track_ = node().Require<BattlePassTrack>("content");
    const auto bind = [this](std::string_view path, void (BattlePassMain::*onClick)()) {
        node().Require<Button>(path)->onClick.Add({this, onClick});
    };
    bind("content/GoldPaper/btnGold", &BattlePassMain::OnClickGold);
    bind("content/btnRule", &BattlePassMain::OnClickRule);
    bind("content/btnScore", &BattlePassMain::OnClickScore);
    bind("content/btnLv", &BattlePassMain::OnClickScore);
    bind("content/btnBuyLv", &BattlePassMain::OnClickBuyLv);
}

void BattlePassMain::OnClickGold() {
    ShowChild(WinName::BattlePassGold);
}

void BattlePassMain::OnClickRule() {
    ShowChild(WinName::BattlePassRule);
}

void BattlePassMain::OnClickScore() {
    ShowChild(WinName::BattlePassHelp);
}

void BattlePassMain::OnClickBuyLv() {
    ShowChild(WinName::BattlePassBuyLv);
}

void BattlePassMain::Show() {
    season_ = BattlePassCompontent::Instance().ActivityId();
    track_->Fill();
    Refresh();
}

void BattlePassMain::Refresh() {
    // The base version is named on purpose: a plain Show() would reach this class's override,
    // which calls Refresh again without end.
    BattlePassChildBase::Show();
    SetBaseData();
    // Drops the countdown of an earlier show, so that one timer runs at a time.
    timerData_.Reset();
    timerData_ = TimerMgr::Instance().AddLoopTimer(1, {this, &BattlePassMain::UpdateTime});
    // Fills the label without waiting for the first tick. It must follow the timer's start,
    // because it stops the timer again if the season is over.
    UpdateTime();
    track_->Refresh();
    if (!SeasonOver()) {
        track_->ShowUnLockAni();
    }
}

void BattlePassMain::SetBaseData() {
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    Node& content = node().At("content");
    content.At("GoldPaper/btnGold").SetActive(!pass.HasBuy());
    content.At("GoldPaper/objOwned").SetActive(pass.HasBuy());
    // 30 of 120 points fill a quarter, and 150 of 120 stay at a full bar. The lower bound of 1
    // avoids a division by zero when no score is set for the level.
    content.Require<Image>("imgProgress")->fill.amount =
        std::min(static_cast<float>(pass.CurScore()) / static_cast<float>(std::max(pass.GetCurLvScore(), 1)), 1.0F);
    content.Require<Label>("txtProgress")->SetText(fmt::format("{}/{}", pass.CurScore(), pass.GetCurLvScore()));
    UIExp::setText(content.Require<Label>("btnLv/txtLevel"), pass.CurLv());
}

bool BattlePassMain::SeasonOver() const {
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    // The next season may already be open, so the status alone is not enough; the id must still
    // match the one stored by Show.
    return !pass.OpenStatus() || pass.ActivityId() != season_;
}

void BattlePassMain::UpdateTime() {
    const float overTime = SeasonOver() ? 0 : std::max(BattlePassCompontent::Instance().GetOverTime(), 0.0F);
    node().Require<Label>("content/Time/txtTime")->SetText(TimeUtils::ConvertTimeToHHMMSS(overTime));
    ShowEndWin();
}

void BattlePassMain::ShowEndWin() {
    if (SeasonOver()) {
        // With the timer stopped, the notice is not opened again every second.
        timerData_.Reset();
        WindowMgr::Instance().OpenWin(WinName::BattlePassEndWin);
    }
}

void BattlePassMain::ShowChild(std::string_view name) {
    if (name == WinName::BattlePassRule || name == WinName::BattlePassHelp || name == WinName::BattlePassBuyLv) {
        LoadChild(std::string(name));
    } else if (name == WinName::BattlePassGold && BattlePassCompontent::Instance().OpenGold()) {
        Hide();
    }
}

void BattlePassMain::LoadChild(const std::string& name) {
    // An unknown name gets an empty entry. A panel that has been destroyed reads as empty too, and
    // is then loaded anew.
    if (BattlePassChildBase* panel = sidePanels_[name]) {
        panel->Show();
        Hide();
    } else if (!loading_.Held()) {
        loading_.Hold();
        ResMgr::Instance().InstantiateAsync(BattlePassCompontent::Instance().GetChildWinName(name),
                                            {this, [this, name](Node* obj) { OnChildLoad(name, obj); }},
                                            node().Parent());
    }
}

void BattlePassMain::OnChildLoad(const std::string& name, Node* obj) {
    // Released even if the load failed, so that a later tap can try again.
    loading_.Release();
    if (obj) {
        sidePanels_[name] = obj->Require<BattlePassChildBase>();
        // The second pass finds the panel that was just stored, shows it and hides this one.
        LoadChild(name);
    }
}

void BattlePassMain::OnClickClose() {
    timerData_.Reset();
    Hide();
    WindowMgr::Instance().CloseWin(WinName::BattlePass);
}

void BattlePassMain::Destory() {
    timerData_.Reset();
    loading_.Release();
    // The map is emptied before the panels are unloaded, so no entry outlives them.
    for (const auto& [name, panel] : std::exchange(sidePanels_, {})) {
        if (panel) {
            ResMgr::Instance().UnLoadInstance(&panel->node());
        }
    }
}

}  // namespace bellhop
