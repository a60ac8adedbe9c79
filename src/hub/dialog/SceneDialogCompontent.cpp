/*
 * Chooses lines for the staff and keeps a speech bubble over the speaker's head. ShowDialog and
 * SmallTalk pick a speaker, LinesFor turns the occasion into a range of string ids, and Say draws
 * one of them and asks for the bubble. Fill then sizes it and registers FollowSpeaker, which
 * places it on every update until HideDialog removes it. Upgrades take a detour: their id waits in
 * upid_ until the upgrade windows have closed.
 */
#include "hub/dialog/SceneDialogCompontent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/staff/Character.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

constexpr const char* kBubblePrefab = "Assets/Prefabs/Windows/SceneDialog.prefab";
// Sixteen characters fit on one row, so that no line ends in a row of one or two characters.
constexpr float kMaxTextWidth = 490;
constexpr Vec2 kBubblePadding{92, 72};

}  // namespace

void SceneDialogCompontent::Init() {
    EvtManager& events = EvtManager::Instance();
    events.AddListener(EvtName::OnWinShow, {this, &SceneDialogCompontent::KeepBehindWindows});
    events.AddListener(EvtName::OnWinHide, {this, &SceneDialogCompontent::OnWinHide});
    // A later upgrade overwrites an earlier one, so one remark at most is pending, about the
    // latest.
    events.AddListener(EvtName::OnUpGradeComplete, {this, [this](const Args& args) { upid_ = args.Get<int>(0); }});
}

void SceneDialogCompontent::ShowDialog(SceneDialogType type, int installationId) {
    const ActorType speaker = Random::Range(0, 2) == 0 ? ActorType::Waiter : ActorType::Receptionist;
    Say(speaker, LinesFor(type, installationId));
}

void SceneDialogCompontent::SmallTalk(ActorType speaker) {
    Say(speaker, LinesFor(SceneDialogType::SmallTalk, 0));
}

// The update has to be removed along with the bubble, or FollowSpeaker would go on being called
// with nothing to place.
void SceneDialogCompontent::HideDialog() {
    dialog_.Clear();
    showTimer_.Reset();
    TimerMgr::Instance().RemoveUpdate({this, &SceneDialogCompontent::FollowSpeaker});
}

void SceneDialogCompontent::OnWinHide(const Args& args) {
    const auto name = args.Get<std::string>(0);
    const bool aboutUpgrades = name == WinName::Upgrade || name == WinName::Express;
    // While another pop-up is still up, upid_ is kept, and the remark gets its next chance when
    // one of these two windows hides again. The exchange clears it, so that an upgrade is remarked
    // on once.
    if (aboutUpgrades && upid_ > 0 && !WindowMgr::Instance().PopPanelHasChildShow()) {
        ShowDialog(SceneDialogType::UpLevel, std::exchange(upid_, 0));
    }
}

void SceneDialogCompontent::KeepBehindWindows() {
    if (Node* bubble = dialog_.Instance()) {
        bubble->SetSiblingIndex(0);
    }
}

// The span owns nothing: it points into the configuration tables, so use it at once and don't
// store it.
std::span<const int> SceneDialogCompontent::LinesFor(SceneDialogType type, int installationId) {
    HotelConfigHepler& hotels = HotelConfigHepler::Instance();
    switch (type) {
        case SceneDialogType::UpLevel: {
            const HotelInstallationConf* row = hotels.GetHotelInstallationConf(installationId);
            return row ? std::span(row->sceneDialog) : std::span<const int>();
        }
        case SceneDialogType::Login:
            return GlobalConfMgr::Instance().GetInts(GlobalId::LoginDialog, 2);
        case SceneDialogType::Victory:
            // The outcome of a level takes precedence, and a pending remark about an upgrade is
            // dropped.
            upid_ = 0;
            return VictoryLines();
        case SceneDialogType::Fail:
            upid_ = 0;
            victory_ = 0;
            return GlobalConfMgr::Instance().GetInts(GlobalId::FailDialog, 2);
        case SceneDialogType::SmallTalk:
            return hotels.CurHotel().sceneDialog;
    }
    return {};
}

std::span<const int> SceneDialogCompontent::VictoryLines() {
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    const std::vector<int>& linesAndCount = global.GetInts(GlobalId::WinCountDialog, 3);
    // The table holds the first id, the last id and the length of the run. With 100, 105 and 3,
    // the third victory restarts the count and returns the row; Say reads the first two numbers
    // and ignores the 3.
    if (++victory_ == linesAndCount[2]) {
        victory_ = 0;
        return linesAndCount;
    }
    // The chance is a percentage: at 30, the draws 0 to 29 give one of the hotel's own lines and
    // 30 to 99 give silence.
    if (Random::Range(0, 100) < global.GetInt(GlobalId::WinDialogChance)) {
        return HotelConfigHepler::Instance().CurHotel().sceneDialog;
    }
    return {};
}

void SceneDialogCompontent::Say(ActorType speaker, std::span<const int> lines) {
    // The upper bound of Range is exclusive, hence the + 1: for 200 and 203 it draws from 200 to
    // 203. Fewer than two numbers mean silence, as does a drawn id of 0, and a bubble already on
    // screen then stays with its own timer.
    const int line = lines.size() < 2 ? 0 : Random::Range(lines[0], lines[1] + 1);
    if (line == 0) {
        return;
    }
    speaker_ = speaker;
    // The previous line's timer must go first, or it would hide the new line too early. The stay
    // is counted from here, not from the moment Fill runs.
    showTimer_.Reset();
    showTimer_ = TimerMgr::Instance().AddTimer(GlobalConfMgr::Instance().GetFloat(GlobalId::DialogStayTime),
                                               {this, &SceneDialogCompontent::HideDialog});
    dialog_.Show(kBubblePrefab, WindowMgr::Instance().MainPanel(),
                 {this, [this, line](Node& bubble) { Fill(bubble, line); }});
}

void SceneDialogCompontent::Fill(Node& bubble, int line) {
    // The player may have entered a level between the request for the bubble and its arrival.
    if (FightLogic::Instance().InFighScene()) {
        HideDialog();
        return;
    }
    Label& text = *bubble.Require<Label>("desbg/des");
    text.SetText(StringConfMgr::GetLanguage(line));
    // Text that would run to 700 is cut to 490 and wraps, while a text of 300 keeps its width. If
    // the wrapped text is 80 high, the bubble becomes 582 by 152 with the padding.
    const float width = std::min(text.PreferredSize().x, kMaxTextWidth);
    // The height follows from the width, once that is set.
    text.node().SetSize({width, 0});
    text.node().SetSize({width, text.PreferredSize().y});
    bubble.At("desbg").SetSize(text.node().Size() + kBubblePadding);

    const Action follow{this, &SceneDialogCompontent::FollowSpeaker};
    // Removing before adding keeps a single registration when a new line replaces one that is
    // still showing. The direct call afterwards places the bubble at once, without waiting for the
    // next update.
    TimerMgr::Instance().RemoveUpdate(follow);
    TimerMgr::Instance().AddUpdate(follow);
    follow();
}

void SceneDialogCompontent::FollowSpeaker() {
    Node* bubble = dialog_.Instance();
    if (!bubble) {
        return;
    }
    // The greeting after login is asked for while the staff are still loading.
    const Character* character = EntityMgr::Instance().GetCharacter(speaker_);
    const Node* anchor = character ? character->GetTalkTran() : nullptr;
    // A lesson's dialog speaks for the staff while it is up, and the bubble would peek out from under it.
    bubble->SetActive(anchor != nullptr && !GuideCompontent::Instance().Guideing());
    if (anchor) {
        bubble->SetLocalPosition(WindowMgr::WorldToUIPoints(anchor->Position()));
    }
}

}  // namespace bellhop
