#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/wiring/StandIns.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/data/JsonFields.h"
#include "engine/net/Form.h"
#include "engine/storage/Database.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "level/fight/FightLogic.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"
#include "platform/sdk/HostProtocol.h"
#include "playtest/driver/Widgets.h"
#include "standin/backend/LocalTransport.h"
#include "tests/app/KillPoints.h"
#include "tests/app/Sweep.h"
#include "tests/shop/ShopTest.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

constexpr double kTimeSlackSeconds = 5;

constexpr const char* kCannotSave = "the game cannot be saved";
/// What the game logs when its ending writes to the disk of a game that has been killed.
constexpr const char* kRefused = "the disk refused the write";

/// Thrown where the game is to die, in a frame or after it, as a kill would end it there.
struct KillHere {};

class SaveSweepTest : public ShopTest, public testing::WithParamInterface<SweptFlow> {
protected:
    SaveSweepTest() : start_(driver.Options().engine) {
        for (const Excuse& excuse : Flow().mayDiffer) {
            if (excuse.until.find('/') != std::string::npos) {
                widgetMoments_.push_back(excuse.until);
            }
        }
        start_.disk = [this](bool durable) { return Admit(durable); };
        driver.onLaunch = [this] { WatchRequests(); };
        driver.allowedErrors.emplace_back(kRefused);
    }
    // The disk gate calls back into this object, so the game must not outlive it.
    ~SaveSweepTest() override { KillGame(); }

    const SweptFlow& Flow() const { return GetParam(); }

    /// Plays the flow to rest from a new profile, or until the kill; with another program reading the save from the
    /// launch on, where `read`.
    Trace Run(KillPoint kill = {}, bool read = false) {
        KillGame();
        counting_ = false;
        profile_.emplace();
        uploads_.clear();
        driver.Options().engine = start_;
        driver.Options().engine.profile = profile_->Path();
        Play(Flow().save);
        if (read) {
            HoldARead();
        }
        Play(Flow().screen);
        before_ = State();

        Trace trace;
        trace.decided = !Flow().fromLevelEnd;
        actStart_ = trace.actStart = Clock();
        payments_ = 0;
        moment_.reset();
        trace_ = &trace;
        commits_ = 0;
        counting_ = true;
        shown_ = {};
        kill_ = kill;
        // A level's play is counted out, so that frames are counted from the one that decides it.
        bool begun = !Flow().fromLevelEnd;
        bool undecided = false;
        driver.onFrame = [this, &begun, &undecided] {
            SeeWindows();
            if (!begun) {
                const bool now = FightLogic::Instance().Fighting() && !WindowMgr::Instance().HasShow(WinName::ReLive);
                begun = undecided && !now;
                trace_->decided = begun;
                undecided = undecided || now;
                if (!begun) {
                    trace_->playCommits = static_cast<int>(trace_->commitFrames.size());
                }
                trace_->decidedCommits = static_cast<int>(trace_->commitFrames.size());
                trace_->decidedRequests = static_cast<int>(trace_->requests.size());
            }
            if ((begun && ++trace_->frames == kill_.frames) ||
                (kill_.commit > 0 && begun && commits_ >= kill_.commit)) {
                Die();
            }
        };
        try {
            if (kill.frames != 0) {
                Play(Flow().act);
            }
        } catch (const KillHere&) {
            KillGame();
        } catch (const PlaytestFailure&) {
            // A flow may refuse to go on while the disk fails; the player then goes through it again after the kill.
            if (failFrom_ == 0) {
                throw;
            }
        }
        driver.onFrame = nullptr;
        trace_ = nullptr;
        kill_ = {};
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
        if (!moment_) {
            SeeWindowsIfRunning();
            moment_ = {.sweep = FailedSweep().value_or(Sweep::Kill), .shown = shown_};
        }
        KillGame();
        ExpectTheBackendKnowsNoMore(reference);
        counting_ = false;
        failFrom_ = 0;
        reissued_ = false;
        driver.EnsurePlaying();
        driver.Wait(3);
        driver.TryTap("SurePopWin/btnSure");
        moment_->paidAnew = reissued_;
        const bool done = driver.Saved(Flow().doneKey) != before_[Flow().doneKey];
        if (done || !Flow().atLogin) {
            Play("hub");
            Play(Flow().settle);
        }
        const std::string restarted = Differences(reference.end, State(), Slack(reference), Flow(), *moment_);
        if (restarted.empty() || done) {
            return restarted;
        }
        moment_->paidAnew = true;
        try {
            Play(Flow().screen);
            Play(Flow().act);
            Play(Flow().settle);
        } catch (const PlaytestFailure& failure) {
            return fmt::format("{}\n  and the flow cannot be gone through again: {}", restarted, failure.what());
        }
        const std::string again = Differences(reference.end, State(), Slack(reference), Flow(), *moment_);
        return again.empty() ? again : fmt::format("{}\n  and after going through the flow again:{}", restarted, again);
    }

    double Clock() { return driver.Running() ? Time::UnixNow() : driver.Options().engine.unixTime; }
    /// A stored time may lie later by as much as the killed run, or the one never killed, has played since its first
    /// touch, and by a little besides.
    double Slack(const Trace& reference) {
        return std::max(Clock() - actStart_, reference.clock - reference.actStart) + kTimeSlackSeconds;
    }

    /// The run that was never killed has gone through the flow: its mark is on the disk at rest, where a restart finds
    /// it, or the player would go through the flow again and be paid twice.
    void ExpectDone(const Trace& reference) const {
        const std::string& key = Flow().doneKey;
        if (!Flow().doneKeyKept.empty()) {
            return;
        }
        EXPECT_NE(reference.end.contains(key) ? reference.end.at(key) : "",
                  before_.contains(key) ? before_.at(key) : "")
            << "the flow is not marked done on the disk at rest: " << key;
    }

    /// Makes the commits of the next run fail from that one, counted from the first touch, and only that one unless
    /// `untilKilled`.
    void FailCommits(int from, bool untilKilled) {
        failFrom_ = from;
        failsUntilKilled_ = untilKilled;
    }

    /// Each run plays the flow as the run that was never killed did, up to where it is killed or its commits fail:
    /// the game and the bot leave nothing to chance that differs from run to run, so that the kill or the failure comes
    /// where it was aimed. Every run comes to its first touch at the same moment, and plays a level to its end.
    void ExpectPlayedAsTheReference(const Trace& run, const Trace& reference) const {
        EXPECT_EQ(run.actStart, reference.actStart)
            << "the flow's first touch came at another moment than in the run that was never killed";
        if (Flow().fromLevelEnd && run.decided) {
            EXPECT_EQ(run.playCommits, reference.playCommits)
                << "the level was played otherwise than in the run that was never killed, so the sweep hits another "
                   "moment than the one it aims at";
        }
    }

    SaveState before_;

private:
    /// Every saved value and what the host still owes, read as another program would read them.
    SaveState State() {
        SaveState state = ReadSave(profile_->Path());
        if (driver.Running()) {
            state["(orders that the host still owes)"] = std::to_string(Host().Store().UnfinishedOrders().size());
        }
        // A purchase whose goods are lost while the host forgets it is bought again, and leaves no other trace.
        state["(payments since the first touch)"] = std::to_string(payments_);
        return state;
    }

    void SeeWindowsIfRunning() {
        if (driver.Running()) {
            SeeWindows();
        }
    }

    /// A server must never know more than the device after a kill: the cloud record that the backend holds is what
    /// the save on the disk held as the record left, value by value. The disk may have gone on since.
    void ExpectTheBackendKnowsNoMore(const Trace& reference) {
        const double slack = Slack(reference);
        for (const auto& [where, record] : ReadBackend(profile_->Path())) {
            if (where.second != DataUtils::playerSaveDataKey) {
                continue;
            }
            const auto uploaded = std::ranges::find(uploads_, record, &Upload::record);
            ASSERT_NE(uploaded, uploads_.end()) << "the backend holds a record that never left the game";
            EXPECT_EQ(RecordDifferences(record, uploaded->disk, slack), "")
                << "the backend holds a record that the save on the disk did not hold as it left";
        }
    }

    /// Notes a cloud record that leaves for the backend with what the save on the disk holds as it leaves.
    void NoteUploadedRecord(const HttpRequest& request) {
        if (dead_ || !request.url.ends_with(ApiPath::SaveData)) {
            return;
        }
        const std::string sealed = DecodeForm(request.body)["data"];
        const auto envelope =
            JsonFields::ParseObject(AESEncryption::AesDecryptor_Hex(sealed, GameStartConfigs::Instance().cipherKey));
        const auto key = envelope ? JsonFields::Text(*envelope, "key") : std::nullopt;
        const auto record = envelope ? JsonFields::Text(*envelope, "value") : std::nullopt;
        if (key == DataUtils::playerSaveDataKey && record) {
            uploads_.push_back({*record, ReadSave(profile_->Path())});
        }
    }

    /// Notes the windows that show at the end of a frame, and the widgets that the flow's excuses name by a path. A
    /// kill or a failed commit inside a frame comes at the moment of the frame before it, whose writes are all saved.
    void SeeWindows() {
        for (const WindowBase* window : WindowMgr::Instance().ShownWindows()) {
            shown_.insert(window->Name());
        }
        for (const std::string& path : widgetMoments_) {
            if (!shown_.contains(path) && !FindNodes(path).empty()) {
                shown_.insert(path);
            }
        }
    }

    /// Marks the moment, and ends the game where it stands: nothing that it has not committed reaches the disk.
    [[noreturn]] void Die() {
        moment_ = {.sweep = FailedSweep() ? Sweep::KilledAfterRecovery : Sweep::Kill, .shown = shown_};
        dead_ = true;
        throw KillHere{};
    }

    /// Ends the game as the system would: what it has not committed is lost, even what its ending would write. A
    /// program that read the save lets it go afterwards.
    void KillGame() {
        dead_ = true;
        driver.Kill();
        dead_ = false;
        reader_.reset();
    }

    /// Another program opens the save and holds a read of it, which SQLite's write-ahead log lets writers pass.
    void HoldARead() {
        reader_.emplace(profile_->Path() / "preferences.db");
        reader_->Run("BEGIN");
        reader_->Run("SELECT count(*) FROM preferences");
    }

    /// Counts the requests that leave for the host or the backend, and ends the game after the one of the kill. One
    /// for the backend has reached it: it is answered, and the game never hears the answer.
    void WatchRequests() {
        Host().called = [this](const StandInHost::Received& call) {
            payments_ += call.method == HostMethod::Pay ? 1 : 0;
            reissued_ = reissued_ || (!trace_ && call.method == HostMethod::ReportOrderComplete &&
                                      call.arguments == HostArguments{FlagText(true)});
            Requested(call.method, nullptr);
        };
        if (LocalTransport* backend = StandIns::Instance().Backend()) {
            backend->sent = [this, backend](const HttpRequest& request) {
                NoteUploadedRecord(request);
                Requested(request.url, backend);
            };
        }
    }

    void Requested(const std::string& what, LocalTransport* backend) {
        if (!trace_ || dead_) {
            return;
        }
        trace_->requests.push_back(what);
        trace_->requestFrames.push_back(trace_->frames + 1);
        trace_->events.emplace_back(trace_->frames + 1, what);
        if (kill_.request > 0 && trace_->decided && kill_.request == static_cast<int>(trace_->requests.size())) {
            if (backend) {
                backend->Drain();
            }
            Die();
        }
    }

    /// The sweep of failed commits that this run is in, if any.
    std::optional<Sweep> FailedSweep() const {
        if (failFrom_ == 0) {
            return std::nullopt;
        }
        return failsUntilKilled_ ? Sweep::FailedUntilKilled : Sweep::FailedCommit;
    }

    /// What the disk does with the commit that is on its way. Every other commit that fails once writes, and loses its
    /// sync, rather than being refused: the next commit writes the whole save again.
    Preferences::DiskAnswer Admit(bool durable) {
        if (Takes(durable)) {
            return Preferences::DiskAnswer::Takes;
        }
        const bool losesSync = !dead_ && !failsUntilKilled_ && failFrom_ % 2 == 1;
        return losesSync ? Preferences::DiskAnswer::LosesSync : Preferences::DiskAnswer::Refuses;
    }

    /// Whether the disk takes the commit, which it counts, and before which the run may be killed.
    bool Takes(bool durable) {
        if (dead_) {
            return false;
        }
        if (!counting_) {
            return true;
        }
        const int commit = ++commits_;
        if (trace_) {
            trace_->commitFrames.push_back(trace_->frames + 1);
            trace_->events.emplace_back(trace_->frames + 1, durable ? "durable commit" : "commit");
            if (kill_.beforeCommit > 0 && trace_->decided && kill_.beforeCommit == commit) {
                Die();
            }
        }
        if (commit == failFrom_) {
            moment_ = {.sweep = *FailedSweep(), .shown = shown_};
        }
        return failFrom_ == 0 || commit < failFrom_ || (commit > failFrom_ && !failsUntilKilled_);
    }

    Engine::Options start_;
    std::optional<ScratchFolder> profile_;
    std::optional<Database> reader_;
    Trace* trace_ = nullptr;
    KillPoint kill_;
    double actStart_ = 0;
    /// Commits are counted from the first touch of a run until the kill that ends it.
    bool counting_ = false;
    int commits_ = 0;
    int payments_ = 0;
    int failFrom_ = 0;
    bool failsUntilKilled_ = false;
    /// Since the restart, the host has heard that a re-issued order was delivered.
    bool reissued_ = false;
    /// The game is being killed, and writes nothing more.
    bool dead_ = false;
    std::set<std::string, std::less<>> shown_;
    std::vector<std::string> widgetMoments_;
    std::optional<Moment> moment_;
    /// A cloud record that left for the backend, and what the save on the disk held as it left.
    struct Upload {
        std::string record;
        SaveState disk;
    };
    std::vector<Upload> uploads_;
};

TEST_P(SaveSweepTest, KilledInAnyFrameTheFlowEndsAsIfNeverKilled) {
    if (!Flow().killFault.empty()) {
        GTEST_SKIP() << Flow().killFault;
    }
    const Trace reference = Run();
    ASSERT_GT(reference.frames, 0);
    ExpectDone(reference);
    bool read = false;
    for (const KillPoint& kill : KillPoints(reference, Flow().fromLevelEnd)) {
        SCOPED_TRACE("killed " + Describe(kill, reference));
        // Every other run, another program holds a read of the save from the launch to the kill, as a backup tool or
        // a browser of the file would: no commit may wait for it.
        read = !read;
        ExpectPlayedAsTheReference(Run(kill, read), reference);
        const std::string differences = KillAndFinish(reference);
        EXPECT_EQ(differences, "") << "killed " << Describe(kill, reference);
    }
}

TEST_P(SaveSweepTest, AFailedCommitThatRecoversGrantsNothingTwiceAndTakesNothingWithoutItsGoods) {
    if (!Flow().commitFault.empty()) {
        GTEST_SKIP() << Flow().commitFault;
    }
    driver.allowedErrors.emplace_back(kCannotSave);
    const Trace reference = Run();
    ASSERT_FALSE(reference.commitFrames.empty());
    ExpectDone(reference);
    for (const int commit : CommitsToFail(reference)) {
        for (const bool untilKilled : {false, true}) {
            // A disk that never takes the result of the frame that decides a level loses the level, as a kill in play
            // does: the backend, which must not know more than the disk, has not got it either.
            if (untilKilled && commit <= reference.decidedCommits) {
                continue;
            }
            FailCommits(commit, untilKilled);
            ExpectPlayedAsTheReference(Run(), reference);
            const std::string differences = KillAndFinish(reference);
            EXPECT_EQ(differences, "") << "commit " << commit << " of " << reference.commitFrames.size() << " failed"
                                       << (untilKilled ? ", and so did all after it until a kill" : "");
        }
    }
}

TEST_P(SaveSweepTest, KilledBeforeItHasCaughtUpWithACommitThatFailedTheFlowEndsAsIfNeverKilled) {
    for (const std::string& fault : {Flow().commitFault, Flow().recoveryFault}) {
        if (!fault.empty()) {
            GTEST_SKIP() << fault;
        }
    }
    driver.allowedErrors.emplace_back(kCannotSave);
    const Trace reference = Run();
    const int commits = static_cast<int>(reference.commitFrames.size());
    for (const int commit : CommitsToFail(reference)) {
        FailCommits(commit, false);
        const Trace recovering = Run();
        ExpectPlayedAsTheReference(recovering, reference);
        for (const KillPoint& kill : KillPointsAfterRecovery(recovering, commit, reference)) {
            const std::string where = fmt::format("commit {} of {} failed, and the game was killed {}", commit, commits,
                                                  Describe(kill, recovering));
            SCOPED_TRACE(where);
            FailCommits(commit, false);
            ExpectPlayedAsTheReference(Run(kill), reference);
            EXPECT_EQ(KillAndFinish(reference), "") << where;
        }
    }
}

std::string FlowName(const testing::TestParamInfo<SweptFlow>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Flows, SaveSweepTest, testing::ValuesIn(SweptFlows()), FlowName);

}  // namespace
}  // namespace bellhop
