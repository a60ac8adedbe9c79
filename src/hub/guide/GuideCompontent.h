#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "framework/core/Singleton.h"
#include "framework/time/TimerData.h"
#include "hub/guide/GuideCondition.h"
#include "hub/guide/GuideJsonInfo.h"

namespace bellhop {

class GuideGroupModel;
class Node;

/// The tutorial. It hears what happens in the game, starts the group that waits for it, and records those that are
/// done.
class GuideCompontent : public Singleton<GuideCompontent> {
public:
    /// Switches the guide on and loads its list; `callBack` runs once that has arrived.
    void InitGuideConfig(Action callBack = {});

    /// Works out which groups the player has still to see, now or as soon as the list has arrived.
    void InitData();

    /// Tells the guide what has just happened. `lastwait` is for a condition that has already waited in the queue.
    void AttachCondition(GuideCondition condition, std::string_view param = {}, bool lastwait = false);
    void AttachCondition(GuideCondition condition, int param);

    /// A group is loading or on the screen, so nothing else should speak up or take touches.
    bool Guideing() const { return loading_ > 0 || curGroup_; }
    GuideGroupModel* CurGroup() const;

    /// Records the group at that address as finished.
    void SaveGroup(std::string_view name);
    void OnGroupEnd();

    /// Ends the group on the screen, which cannot go on, without recording it: it does not come again in this run, and
    /// the next run plays it from its first step.
    void SetAside(std::string_view name);

private:
    void OnConfigLoaded(const std::shared_ptr<const GuideJsonInfos>& list);
    bool IsRecorded(std::string_view name) const;
    /// Still to come in this run.
    bool IsListed(std::string_view name) const;
    void Unlist(std::string_view name);
    bool HasGroupsLeft() const { return !totalGuideSteps_.empty() || !totalFreeGuideSteps_.empty(); }
    void StartMatchingGroups(GuideCondition condition, std::string_view param);
    void StartGroup(const std::string& name);
    void OnGuideLoaded(const std::string& name, Node* instance);
    void ReplayWaitingSoon();
    void ReplayOneWaiting();

    bool swith_ = false;
    bool playerLoaded_ = false;
    std::shared_ptr<const GuideJsonInfos> guideinofs_;
    Action initBack_;
    std::vector<std::string> guiderecords_;
    /// The main line, whose head alone can start.
    std::vector<GuideJsonInfo> totalGuideSteps_;
    std::vector<GuideJsonInfo> totalFreeGuideSteps_;
    Weak<GuideGroupModel> curGroup_;
    /// The number of groups being instantiated.
    int loading_ = 0;
    std::deque<GuideConditionData> waitGuideConditions_;
    TimerData replayTimer_;
};

}  // namespace bellhop
