#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"
#include "level/config/TargetTpye.h"

namespace bellhop {

/// What one step of a simulation adds: a whole number from `least` to `most`, both included.
struct GainRange {
    int Draw() const;

    int least = 0;
    int most = 0;
};

/// How the collective total grows.
struct CollectivePace {
    int stepSeconds = 1;
    /// For a step among several that are caught up, and for one that is seen to happen.
    GainRange caughtUp;
    GainRange live;
};

/// How the robots of the ranking score.
struct RobotPace {
    /// The length of a step when the player comes out of a level, and at any other time.
    int onlineSeconds = 1;
    int offlineSeconds = 1;
    GainRange normal;
    GainRange boosted;
    /// How many robots sit out each step, and how many of the leaders never do.
    int resting = 0;
    int leaders = 0;
    int boostedSteps = 0;
};

/// A day's contest: a row of the table "gather".
struct GatherConf {
    void SetProperty(TableRow& row);

    /// The score that the contest's window shows as the goal.
    int Goal() const { return nums.back(); }
    const std::string& TicketPack() const { return gifts.back(); }
    const std::string& BeginPicture() const { return res[0]; }
    const std::string& RulePicture() const { return res[1]; }
    const std::string& ButtonIcon() const { return res[2]; }
    int TargetText() const { return language[0]; }
    int Description() const { return language[1]; }

    int id = 0;
    TargetTpye target = TargetTpye::None;
    /// Reaching any of these scores earns the ticket.
    std::vector<int> nums;
    std::vector<std::string> gifts;
    std::vector<std::string> res;
    std::vector<int> language;
    /// Whether there are collective goals; their rising totals, and the pack of each.
    bool hasall = false;
    std::vector<int> allscoregress;
    std::vector<std::string> allScoreGifts;
    CollectivePace robot;
    RobotPace rankrobot;
};

/// The contests, in the order in which they take turns.
class GatherConfMgr : public TableManager<GatherConf, GatherConfMgr> {
public:
    std::string_view TableName() const override { return "gather"; }
};

}  // namespace bellhop
