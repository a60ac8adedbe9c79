/*
 * Keeps the tutorial groups still to come and passes each raised condition first to the running
 * group, then to the groups that could start on it. A matching group is instantiated
 * asynchronously; conditions raised meanwhile wait in a queue and are replayed one per timer call.
 * A group that finishes is recorded in the save, while one set aside only leaves the lists. The
 * switch goes off when both lists are empty, and from then on conditions are dropped at once.
 */
#include "hub/guide/GuideCompontent.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/ParseText.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/resources/ResMgr.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideGroupModel.h"
#include "level/progress/LevelCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void GuideCompontent::InitGuideConfig(Action callBack) {
    swith_ = true;
    initBack_ = std::move(callBack);
    ResMgr::Instance().LoadAssetAsync<GuideJsonInfos>(std::string(GuideJsonInfos::kAddress),
                                                      {this, &GuideCompontent::OnConfigLoaded});
}

void GuideCompontent::OnConfigLoaded(const std::shared_ptr<const GuideJsonInfos>& list) {
    guideinofs_ = list;
    if (playerLoaded_) {
        InitData();
    }
    // The callback is moved out before it runs, so it may call InitGuideConfig again without its
    // new callback being wiped.
    std::exchange(initBack_, {})();
}

void GuideCompontent::InitData() {
    playerLoaded_ = true;
    // The list and the player's data may arrive in either order; whichever comes second gets past
    // this check.
    if (!swith_ || !guideinofs_) {
        return;
    }
    ParseText(DataUtils::GetStringData(PlayerPrefsKey::GUIDE), guiderecords_, "-");
    for (const GuideJsonInfo& info : guideinofs_->infos) {
        if (!IsRecorded(info.name) && info.CanStillCome(LevelCompontents::Instance().CurLevel())) {
            (info.free ? totalFreeGuideSteps_ : totalGuideSteps_).push_back(info);
        }
    }
    // Dropping the list also makes a repeated InitData return early, so no group is listed twice.
    guideinofs_.reset();
    swith_ = HasGroupsLeft();
}

bool GuideCompontent::IsRecorded(std::string_view name) const {
    // SaveGroup writes short names, but a record that holds the full name counts as well.
    const std::string shortName = GuideJsonInfo::ShortName(name);
    return std::ranges::any_of(guiderecords_,
                               [&](const std::string& record) { return record == shortName || record == name; });
}

GuideGroupModel* GuideCompontent::CurGroup() const {
    return curGroup_;
}

void GuideCompontent::AttachCondition(GuideCondition condition, int param) {
    AttachCondition(condition, std::to_string(param));
}

void GuideCompontent::AttachCondition(GuideCondition condition, std::string_view param, bool lastwait) {
    if (!swith_ || !playerLoaded_) {
        return;
    }
    // A group that is still loading cannot hear anything yet, so the condition is kept for it. New
    // conditions also queue behind older ones to keep their order; a replayed one skips that
    // second test, or it would go round for ever.
    if (loading_ > 0 || (!lastwait && !waitGuideConditions_.empty())) {
        waitGuideConditions_.push_back({condition, std::string(param)});
        return;
    }
    // If this ends the group, the same condition can start the next one below.
    if (curGroup_) {
        curGroup_->Attach(condition, param);
    }
    StartMatchingGroups(condition, param);
}

void GuideCompontent::StartMatchingGroups(GuideCondition condition, std::string_view param) {
    bool started = false;
    for (const GuideJsonInfo& info : totalFreeGuideSteps_) {
        if (info.StartsOn(condition, param)) {
            StartGroup(info.name);
            started = true;
        }
    }
    // The main line moves only when no free group has started and nothing is loading or on screen.
    // Free groups are requested even while another group runs; OnGuideLoaded then discards the new
    // copy.
    if (!started && !Guideing() && !totalGuideSteps_.empty() && totalGuideSteps_.front().StartsOn(condition, param)) {
        StartGroup(totalGuideSteps_.front().name);
    }
}

void GuideCompontent::StartGroup(const std::string& name) {
    ++loading_;
    WindowMgr& windows = WindowMgr::Instance();
    windows.SetClickStatus(false);
    // The callback holds its own copy of the name, since the list entry it came from may be erased
    // before the instance arrives.
    ResMgr::Instance().InstantiateAsync(name, {this, [this, name](Node* instance) { OnGuideLoaded(name, instance); }},
                                        &windows.TipPanel());
}

void GuideCompontent::OnGuideLoaded(const std::string& name, Node* instance) {
    WindowMgr::Instance().SetClickStatus(true);
    GuideGroupModel* group = instance ? instance->Get<GuideGroupModel>() : nullptr;
    // A group can match again while it runs, and be over by the time that its second copy arrives.
    if (group && !curGroup_ && IsListed(name)) {
        curGroup_ = group;
        group->Begin();
    } else {
        ResMgr::Instance().UnLoadInstance(instance);
    }
    // Lowered only after Begin, so that conditions raised while the first step is being set up are
    // queued instead of re-entering the group.
    --loading_;
    if (!group) {
        // A group that cannot be loaded is recorded as finished; otherwise it would stay at the
        // head of the main line and block everything behind it.
        SaveGroup(name);
        if (!curGroup_) {
            OnGroupEnd();
        }
    }
    ReplayWaitingSoon();
}

void GuideCompontent::ReplayWaitingSoon() {
    replayTimer_.Reset();
    if (!waitGuideConditions_.empty()) {
        replayTimer_ = TimerMgr::Instance().AddTimer(0, {this, &GuideCompontent::ReplayOneWaiting}, /*byScale=*/false);
    }
}

void GuideCompontent::ReplayOneWaiting() {
    const GuideConditionData waited = std::move(waitGuideConditions_.front());
    // Removed before it is raised, because AttachCondition may itself add to the queue.
    waitGuideConditions_.pop_front();
    AttachCondition(waited.condition, waited.param, /*lastwait=*/true);
    ReplayWaitingSoon();
}

void GuideCompontent::SaveGroup(std::string_view name) {
    // A group may be saved early by one of its steps and again at its end; the second call changes
    // nothing.
    if (IsRecorded(name)) {
        return;
    }
    guiderecords_.push_back(GuideJsonInfo::ShortName(name));
    Unlist(name);
    // InitData splits on the same "-", so a short name must not contain one.
    DataUtils::SaveData(PlayerPrefsKey::GUIDE, fmt::to_string(fmt::join(guiderecords_, "-")));
}

void GuideCompontent::SetAside(std::string_view name) {
    Unlist(name);
    OnGroupEnd();
}

bool GuideCompontent::IsListed(std::string_view name) const {
    const auto named = [name](const GuideJsonInfo& info) { return info.name == name; };
    return std::ranges::any_of(totalGuideSteps_, named) || std::ranges::any_of(totalFreeGuideSteps_, named);
}

void GuideCompontent::Unlist(std::string_view name) {
    for (std::vector<GuideJsonInfo>* list : {&totalGuideSteps_, &totalFreeGuideSteps_}) {
        std::erase_if(*list, [name](const GuideJsonInfo& info) { return info.name == name; });
    }
}

void GuideCompontent::OnGroupEnd() {
    // Counts what is left, so SaveGroup or SetAside must have taken the group off the lists before
    // this call.
    swith_ = HasGroupsLeft();
    if (const GuideGroupModel* group = std::exchange(curGroup_, nullptr)) {
        // The group's own methods are usually still running when they call this, so the unloading
        // waits for a timer. The weak reference covers a node destroyed in the meantime.
        const auto unload = [instance = Weak<Node>(&group->node())] { ResMgr::Instance().UnLoadInstance(instance); };
        TimerMgr::Instance().AddTimer(0, {this, unload}, /*byScale=*/false);
    }
    // Sent after curGroup_ is cleared, so listeners no longer see this group as running.
    EvtManager::Instance().DispatchEvent(EvtName::OnGuideEnd);
}

}  // namespace bellhop
