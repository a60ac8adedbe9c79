#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Time.h"
#include "engine/storage/Database.h"
#include "framework/time/TimeUtils.h"
#include "level/fight/FightLogic.h"
#include "tests/app/Sweep.h"
#include "tests/shop/ShopTest.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

/// Thrown out of the frame after which the game is to die, as a kill would end it there.
struct KillHere {};

/// Saved values that differ between two sound runs of a flow, the one killed and restarted and the other not.
constexpr std::pair<std::string_view, std::string_view> kUnequalKeys[] = {
    {"paidorder", "the record of the orders that the host answered, which a re-issue delivers without"},
    {"DataSaveTimeKey", "the moment of the last change, which the restart itself makes"},
    {"giftbagopenindex", "the offers take turns at every login"},
    {"GiftBagEndTime", "an offer's time counts while the game is played, and the restart is played too"},
    {"cureixtcomplate", "what has opened by itself since the hub was last reached, which a restart starts afresh"},
    {"lgrbolt", "the simulated players of the league come online at each login"},
    {"TodayComplate", "the time at which a window last opened by itself, as it does at a login"},
    {"firstenterlevel", "a report to the analytics, which the player's state does not depend on"},
    {"firstfinishlevel", "a report to the analytics, which the player's state does not depend on"},
    {"leaguetotalscore", "the contest's common score, which the simulated players raise as time passes"},
};

/// What a missing key reads as, where that is not nothing.
constexpr std::pair<std::string_view, std::string_view> kDefaults[] = {
    {"commonitem_10", "5"},  // spur tickets
    {"spurlevel", "11501"},
    {"giftbagnewopenids", ""},
};

constexpr double kTimeSlackSeconds = 5;

/// A flow that takes more frames than this is killed after every few frames, as well as in the frame of each commit.
/// The sanitized build, many times slower, takes fewer.
#ifdef __SANITIZE_ADDRESS__
constexpr int kFramesKilledInAll = 10;
#else
constexpr int kFramesKilledInAll = 30;
#endif

/// The key as the catalogue knows it: the part before a per-id suffix.
std::string_view CataloguedKey(std::string_view key) {
    return key.substr(0, key.find('_'));
}

bool IsUnequal(std::string_view key, const SweptFlow& flow) {
    const auto named = [key](const auto& entry) { return entry.first == CataloguedKey(key) || entry.first == key; };
    return std::ranges::any_of(kUnequalKeys, named) || std::ranges::any_of(flow.mayDiffer, named);
}

/// What differs between the two states, one line a key; time stamps may differ by `slack` seconds.
std::string Differences(const SaveState& reference, const SaveState& state, double slack, const SweptFlow& flow) {
    std::set<std::string> keys;
    for (const SaveState* each : {&reference, &state}) {
        for (const auto& [key, value] : *each) {
            keys.insert(key);
        }
    }
    std::string text;
    for (const std::string& key : keys) {
        const auto expected = reference.find(key);
        const auto found = state.find(key);
        const auto fallback = std::ranges::find(kDefaults, key, &std::pair<std::string_view, std::string_view>::first);
        const std::string none = fallback == std::end(kDefaults) ? "(none)" : std::string(fallback->second);
        const std::string want = expected == reference.end() ? none : expected->second;
        const std::string got = found == state.end() ? none : found->second;
        if (want == got || IsUnequal(key, flow)) {
            continue;
        }
        const std::optional<DateTime> wantTime = TimeUtils::TryParse(want);
        const std::optional<DateTime> gotTime = TimeUtils::TryParse(got);
        if (wantTime && gotTime && std::abs(*gotTime - *wantTime) <= slack) {
            continue;
        }
        text += fmt::format("\n  {}: {} without a kill, {} here", key, want, got);
    }
    return text;
}

/// Where a run is to end: after so many frames, or at the end of the frame of that commit, counted from 1.
struct KillPoint {
    std::optional<int> frames;
    int commit = 0;
};

class SaveSweepTest : public ShopTest, public testing::WithParamInterface<SweptFlow> {
protected:
    /// What a run of the flow did.
    struct Trace {
        /// Frames from the first touch, or from the frame that decides the level, to rest.
        int frames = 0;
        /// The frame of each commit that wrote something, counted as `frames` is.
        std::vector<int> commitFrames;
        /// Commits of the level's play, which come before those of the flow.
        int playCommits = 0;
        SaveState end;
        double clock = 0;
    };

    SaveSweepTest() : start_(driver.Options().engine) {
        start_.disk = [this](bool) { return Admit(); };
    }
    // The disk gate calls back into this object, so the game must not outlive it.
    ~SaveSweepTest() override { driver.Kill(); }

    const SweptFlow& Flow() const { return GetParam(); }

    /// Plays the flow to rest from a new profile, or until the kill.
    Trace Run(KillPoint kill = {}) {
        driver.Kill();
        runStart_ = start_.unixTime;
        profile_.emplace();
        driver.Options().engine = start_;
        driver.Options().engine.profile = profile_->Path();
        Play(Flow().save);
        Play(Flow().screen);
        before_ = State();

        Trace trace;
        trace_ = &trace;
        commits_ = 0;
        counting_ = true;
        // A level's play is counted out: a bot's touches may take a frame more or less from one run to the next.
        bool begun = !Flow().fromLevelEnd;
        bool undecided = false;
        killCommit_ = kill.commit;
        driver.onFrame = [this, kill, &begun, &undecided] {
            if (!begun) {
                const bool now = FightLogic::Instance().Fighting() && !WindowMgr::Instance().HasShow(WinName::ReLive);
                begun = undecided && !now;
                undecided = undecided || now;
                if (!begun) {
                    trace_->playCommits = static_cast<int>(trace_->commitFrames.size());
                }
            }
            if ((begun && ++trace_->frames == kill.frames) || (killCommit_ > 0 && commits_ >= killCommit_)) {
                throw KillHere{};
            }
        };
        try {
            if (kill.frames != 0) {
                Play(Flow().act);
            }
        } catch (const KillHere&) {
            driver.Kill();
        } catch (const PlaytestFailure&) {
            // A flow may refuse to go on while the disk fails; the player then goes through it again after the kill.
            if (failFrom_ == 0) {
                throw;
            }
        }
        driver.onFrame = nullptr;
        trace_ = nullptr;
        killCommit_ = 0;
        if (driver.Running()) {
            Play(Flow().settle);
        }
        trace.end = State();
        trace.clock = Clock();
        return trace;
    }

    /// Kills the game at rest, lets the disk work again, starts the game and lets the flow finish, as a player would:
    /// takes what the host offers to deliver again, and where the flow's end has not come, goes through it again. What
    /// it spends then is spent twice, and shows.
    std::string KillAndFinish(const Trace& reference) {
        driver.Kill();
        counting_ = false;
        failFrom_ = 0;
        driver.EnsurePlaying();
        driver.Wait(3);
        driver.TryTap("SurePopWin/btnSure");
        const bool done = driver.Saved(Flow().doneKey) != before_[Flow().doneKey];
        if (done || !Flow().atLogin) {
            Play("hub");
            Play(Flow().settle);
        }
        const std::string restarted = Differences(reference.end, State(), Slack(reference), Flow());
        if (restarted.empty() || done) {
            return restarted;
        }
        try {
            Play(Flow().screen);
            Play(Flow().act);
            Play(Flow().settle);
        } catch (const PlaytestFailure& failure) {
            return fmt::format("{}\n  and the flow cannot be gone through again: {}", restarted, failure.what());
        }
        const std::string again = Differences(reference.end, State(), Slack(reference), Flow());
        return again.empty() ? again : fmt::format("{}\n  and after going through the flow again:{}", restarted, again);
    }

    double Clock() { return driver.Running() ? Time::UnixNow() : driver.Options().engine.unixTime; }
    /// A stored time may lie later by as much as this run has played, and by a little besides.
    double Slack(const Trace& reference) {
        return std::max(Clock() - runStart_, reference.clock - runStart_) + kTimeSlackSeconds;
    }

    /// Where the sweep kills the game: after every frame, or every few of a long flow, and in the frame of each
    /// commit. The commits are counted rather than their frames, as a bot's touches can come a frame earlier or later.
    std::vector<KillPoint> KillPoints(const Trace& reference) const {
        std::vector<KillPoint> points;
        const int step = std::max(1, reference.frames / kFramesKilledInAll);
        // A level's frames are counted from the one that decides it.
        for (int frame = Flow().fromLevelEnd ? 1 : 0; frame < reference.frames; frame += step) {
            points.push_back({.frames = frame});
        }
        for (int commit = reference.playCommits + 1; commit <= static_cast<int>(reference.commitFrames.size());
             ++commit) {
            points.push_back({.commit = commit});
        }
        return points;
    }

    /// Makes the commits of the next run fail from that one, counted from the first touch, and only that one unless
    /// `untilKilled`.
    void FailCommits(int from, bool untilKilled) {
        failFrom_ = from;
        failsUntilKilled_ = untilKilled;
    }

    SaveState before_;

private:
public:
    /// Every saved value and what the host still owes, read as another program would read them.
    SaveState State() {
        SaveState state;
        Database database(profile_->Path() / "preferences.db");
        for (const Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
            const auto* number = std::get_if<std::int64_t>(&row.values[1]);
            state[row.Text(0)] = number ? std::to_string(*number) : row.Text(1);
        }
        if (driver.Running()) {
            state["(orders that the host still owes)"] = std::to_string(Host().Store().UnfinishedOrders().size());
        }
        return state;
    }

    /// Whether the disk takes the commit that is on its way.
    bool Admit() {
        if (!counting_) {
            return true;
        }
        const int commit = ++commits_;
        if (trace_) {
            trace_->commitFrames.push_back(trace_->frames + 1);
        }
        return failFrom_ == 0 || commit < failFrom_ || (commit > failFrom_ && !failsUntilKilled_);
    }

    Engine::Options start_;
    std::optional<ScratchFolder> profile_;
    double runStart_ = 0;
    Trace* trace_ = nullptr;
    int killCommit_ = 0;
    /// Commits are counted from the first touch of a run until the kill that ends it.
    bool counting_ = false;
    int commits_ = 0;
    int failFrom_ = 0;
    bool failsUntilKilled_ = false;
};

TEST_P(SaveSweepTest, KilledInAnyFrameTheFlowEndsAsIfNeverKilled) {
    if (!Flow().killFault.empty()) {
        GTEST_SKIP() << Flow().killFault;
    }
    const Trace reference = Run();
    ASSERT_GT(reference.frames, 0);
    for (const KillPoint& kill : KillPoints(reference)) {
        Run(kill);
        const std::string differences = KillAndFinish(reference);
        EXPECT_EQ(differences, "") << "killed "
                                   << (kill.frames
                                           ? fmt::format("after {} of {} frames", *kill.frames, reference.frames)
                                           : fmt::format("in the frame of commit {}", kill.commit));
    }
}

TEST_P(SaveSweepTest, AFailedCommitThatRecoversGrantsNothingTwiceAndTakesNothingWithoutItsGoods) {
    if (!Flow().commitFault.empty()) {
        GTEST_SKIP() << Flow().commitFault;
    }
    driver.allowedErrors.emplace_back("the game cannot be saved");
    const Trace reference = Run();
    ASSERT_FALSE(reference.commitFrames.empty());
    for (int commit = reference.playCommits + 1; commit <= static_cast<int>(reference.commitFrames.size()); ++commit) {
        for (const bool untilKilled : {false, true}) {
            FailCommits(commit, untilKilled);
            Run();
            const std::string differences = KillAndFinish(reference);
            EXPECT_EQ(differences, "") << "commit " << commit << " of " << reference.commitFrames.size() << " failed"
                                       << (untilKilled ? ", and so did all after it until a kill" : "");
        }
    }
}

std::string FlowName(const testing::TestParamInfo<SweptFlow>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Flows, SaveSweepTest, testing::ValuesIn(SweptFlows()), FlowName);

}  // namespace
}  // namespace bellhop
