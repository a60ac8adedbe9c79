#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/wiring/StandIns.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/net/Form.h"
#include "framework/core/GamePlay.h"
#include "framework/save/DataUtils.h"
#include "platform/sdk/HostProtocol.h"
#include "playtest/driver/Widgets.h"
#include "standin/backend/LocalTransport.h"
#include "tests/app/BadAnswers.h"
#include "tests/app/StoredBounds.h"
#include "tests/app/Sweep.h"
#include "tests/shop/ShopTest.h"

namespace bellhop {
namespace {

/// Game seconds within which the boot must reach play or say what is wrong.
constexpr double kBootSeconds = 40;
/// Both runs of a comparison begin at the same moment; a stored time may lie later by as much as one ran longer.
constexpr double kComparedTimeSlack = 60;

/// How much of a stored value a failure shows.
constexpr std::size_t kShownBytes = 160;

constexpr const char* kNetworkFailed = "网络好像开小差了，请检查重试";
constexpr const char* kStartFailed = "初始化失败，请重试";
constexpr const char* kHotelFailed = "酒店没能打开，请重新安装游戏";
constexpr const char* kOrderFailed = "订单创建失败";

/// A store that refuses a write in plain words; every write that it does not grant must end as this one does.
const BadAnswer kPlainRefusal{"PlainRefusal", [](const HttpRequest&, HttpResponse& response) {
                                  response.status = 200;
                                  response.body = R"({"code":"1","message":"busy"})";
                              }};

/// The sanitized build, many times slower, tries every other bad answer.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kAnswerStride = 2;
#else
constexpr std::size_t kAnswerStride = 1;
#endif

/// Answers that the game still believes, by request, with their fault: each is skipped until its mend is in.
struct AwaitedMend {
    std::string_view request;
    std::vector<std::string_view> answers;
    std::string_view fault;
};

/// None waits today; an answer found believed goes here, with its fault, until it is mended.
const std::vector<AwaitedMend> kAwaitedMends = {};

const AwaitedMend* AwaitedMendOf(std::string_view request, std::string_view answer) {
    const auto names = [&](const AwaitedMend& mend) {
        return mend.request == request && std::ranges::find(mend.answers, answer) != mend.answers.end();
    };
    const auto found = std::ranges::find_if(kAwaitedMends, names);
    return found == kAwaitedMends.end() ? nullptr : &*found;
}

/// What the mails of the sweep pay.
const std::string kPaidKey = "diamonds";

/// An explanation shorter than this would let through errors that it does not explain.
constexpr std::size_t kShortestExplanation = 6;

const SweptFlow& FlowNamed(std::string_view name) {
    const auto& flows = SweptFlows();
    return *std::ranges::find(flows, name, &SweptFlow::name);
}

/// What the store holds under an account and a key.
using StoreKey = std::pair<std::string, std::string>;

class BadAnswerSweepTest : public ShopTest, public testing::WithParamInterface<SweptRequest> {
public:
    /// What a run from a situation's starting state came to.
    struct Outcome {
        /// The hub came to rest after the player's steps.
        bool playing = false;
        /// What the game said was wrong: the boot screen's status line and the toasts.
        std::string said;
        /// A wait that never ended.
        std::string stuck;
        /// How many answers were made bad.
        int spoiled = 0;
        /// How often the host was asked to pay.
        int hostPays = 0;
        /// The store's values that the device asked for and was given a bad answer about.
        std::set<StoreKey> unread;
        SaveState save;
        StoredRecords backend;
        /// Stored pairs on the device and in the cloud record that lie outside what the game can hold.
        std::string outOfBounds;
    };

    static std::string Describe(const Outcome& outcome) {
        return fmt::format("{}; said: {}", outcome.playing ? "in play" : "not in play",
                           outcome.said.empty() ? "nothing" : outcome.said);
    }

protected:
    BadAnswerSweepTest() : start_(driver.Options().engine) {
        UseSettings(R"({"showAgreement": false})");
        driver.onLaunch = [this] { WatchAnswers(); };
        driver.onFrame = [this] { HearToasts(); };
    }
    ~BadAnswerSweepTest() override { driver.Kill(); }

    /// The request whose answers are made bad.
    const SweptRequest* swept_ = nullptr;

    /// Lets the game log the errors of those words, and no others, until the next call.
    void AllowOnly(const std::vector<std::string>& explained) {
        driver.allowedErrors = fixtureAllowed_;
        for (const std::string& words : explained) {
            ASSERT_GE(words.size(), kShortestExplanation) << "an explanation that would let every error through";
            driver.allowedErrors.push_back(words);
        }
    }

    /// Plays the situation with that answer and checks what it left, as the sweep does for every answer.
    void TryAnswer(Situation situation, const BadAnswer& answer, const Outcome& reference);

    /// The situation played with a write that the store refuses in plain words, once: every write that the store does
    /// not grant must end as this one does.
    const Outcome& RefusedRun(Situation situation) {
        auto found = refusedRuns_.find(situation);
        if (found == refusedRuns_.end()) {
            found = refusedRuns_.emplace(situation, Run(situation, &kPlainRefusal)).first;
        }
        return found->second;
    }

    /// The count that a stored key holds, 0 where it holds none.
    static std::int64_t CountOf(const SaveState& save, const std::string& key) {
        const auto found = save.find(key);
        return found == save.end() ? 0 : ParseNumber<std::int64_t>(found->second).value_or(0);
    }

    /// What the device held when the situation's run began.
    const SaveState& StartSave(Situation situation) { return StartOf(situation).save; }

    /// Plays the situation from its starting state, with the request answered badly or, without an answer, honestly.
    /// `damage` holds steps that change the save before the launch.
    Outcome Run(Situation situation, const BadAnswer* answer, std::string_view damage = {}) {
        const Start& start = StartOf(situation);
        driver.Kill();
        profile_.emplace();
        std::filesystem::copy(start.profile.Path(), profile_->Path(), std::filesystem::copy_options::recursive);
        if (situation == Situation::NewDevice) {
            for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
                std::filesystem::remove(profile_->Path() / file);
            }
        }
        driver.Options().engine = start.engine;
        return Continue(profile_->Path(), situation, answer, damage);
    }

    /// Plays on the device of that profile from where it is, at the driver's clock, as `Run` does.
    Outcome Continue(const std::filesystem::path& profile, Situation situation, const BadAnswer* answer,
                     std::string_view damage = {}) {
        driver.Kill();
        driver.Options().engine.profile = profile;
        Play(damage);
        Outcome outcome;
        outcome_ = &outcome;
        answer_ = answer;
        try {
            LogIn(outcome);
            if (outcome.playing) {
                Play("hub");
                PlayOn(situation);
                Play("hub\nfocus off\nwait 2");
            }
        } catch (const PlaytestFailure& failure) {
            outcome.stuck = failure.what();
            outcome.playing = false;
        }
        if (driver.Running()) {
            outcome.save = ReadSave(profile);
            outcome.outOfBounds = OutOfBounds(outcome.save, Time::UnixNow()) + CloudRecordOutOfBounds(profile);
        }
        driver.Kill();
        outcome.backend = ReadBackend(profile);
        outcome_ = nullptr;
        answer_ = nullptr;
        return outcome;
    }

    /// What the store held under each key that the device could not read is there as it was when the run began.
    void ExpectUnreadKept(Situation situation, const Outcome& outcome) {
        const StoredRecords& start = StartOf(situation).backend;
        const auto valueIn = [](const StoredRecords& records, const StoreKey& key) {
            const auto found = records.find(key);
            return found == records.end() ? std::string("(none)") : found->second;
        };
        for (const StoreKey& key : outcome.unread) {
            const std::string was = valueIn(start, key);
            const std::string is = valueIn(outcome.backend, key);
            EXPECT_TRUE(is == was) << "what the device could not read was overwritten: " << key.second << " of "
                                   << key.first << " was " << was.substr(0, kShownBytes) << " and is "
                                   << is.substr(0, kShownBytes) << "; " << Describe(outcome);
        }
    }

private:
    /// A situation's starting state: its profile, and the moment and the chance with which every run of it begins.
    struct Start {
        ScratchFolder profile;
        Engine::Options engine;
        StoredRecords backend;
        SaveState save;
    };

    /// Each situation's run with a write that the store refuses in plain words.
    std::map<Situation, Outcome> refusedRuns_;

    /// The steps that make a situation's starting state: the account plays, and its record reaches the store.
    static std::string SetUpSteps(Situation situation) {
        const std::string uploaded = "hub\nfocus off\nwait 2\nkill\n";
        switch (situation) {
            case Situation::Mail: {
                // A mail received, and one published since, which the next login accepts.
                const SweptFlow& mail = FlowNamed("Mail");
                return fmt::format("{}\n{}\n{}\n{}{}", mail.save, mail.screen, mail.act, uploaded, mail.save);
            }
            case Situation::Purchase:
                return FlowNamed("StorePaidPack").save + "\n" + uploaded;
            case Situation::NewDevice:
            case Situation::Progress:
                break;
        }
        return "include saves/early\n" + uploaded;
    }

    /// What the player does once in the hub, where a bad answer may have left less to do: the inbox may be empty.
    void PlayOn(Situation situation) {
        switch (situation) {
            case Situation::NewDevice:
                // Nothing is uploaded before the first level is left; a new player's first upload comes then.
                Play("start-level\nplay-level\nhub");
                return;
            case Situation::Mail:
                ReceiveMails();
                return;
            case Situation::Purchase:
                Play(FlowNamed("StorePaidPack").screen + "\ntap StoreWin/StoreCell#0/bottom/btnBuy\nwait 12");
                return;
            case Situation::Progress:
                return;
        }
    }

    /// Receives the mails at the top of the inbox, one after the other, as long as they are unread, up to a few.
    void ReceiveMails() {
        constexpr int kMostReceived = 3;
        for (int received = 0; received < kMostReceived; ++received) {
            Play("tap MainWin/btnMail\nwait 1");
            driver.TryTap("MailCell#0");
            driver.Wait(1);
            if (!driver.TryTap("objGet")) {
                return;
            }
            driver.Wait(1);
            Play("hub");
        }
    }

    const Start& StartOf(Situation situation) {
        auto found = starts_.find(situation);
        if (found != starts_.end()) {
            return found->second;
        }
        Start& start = starts_[situation];
        driver.Kill();
        driver.Options().engine = start_;
        driver.Options().engine.profile = start.profile.Path();
        Play(SetUpSteps(situation));
        driver.Kill();
        start.engine = driver.Options().engine;
        start.backend = ReadBackend(start.profile.Path());
        start.save = ReadSave(start.profile.Path());
        return start;
    }

    /// Taps through the boot screen as a player would, until play starts or the screen says what is wrong.
    void LogIn(Outcome& outcome) {
        driver.Launch();
        const auto ended = [this] {
            if (!GamePlay::Instance()->started) {
                driver.TryTap("HostRealName/btnOk") || driver.TryTap("HostLogin/btnOk") ||
                    driver.TryTap("LoginActiveWin/btnPlayGame");
            }
            return GamePlay::Instance()->started || BootSaysWhatIsWrong();
        };
        driver.Until(ended, "the start of play, or a word of what is wrong", kBootSeconds);
        if (!GamePlay::Instance()->started) {
            outcome.said += TextAt("LoginActiveWin/txtInit").value_or("") + "\n";
            return;
        }
        driver.Until([] { return FindNodes("LoginActiveWin").empty(); }, "the hotel");
        outcome.playing = true;
    }

    static bool BootSaysWhatIsWrong() {
        const std::string status = TextAt("LoginActiveWin/txtInit").value_or("");
        return status == kNetworkFailed || status == kStartFailed || status == kHotelFailed ||
               WindowMgr::Instance().HasShow("SurePopWin");
    }

    void HearToasts() {
        if (!outcome_) {
            return;
        }
        if (const std::optional<std::string> toast = TextAt("AlertTip"); toast && !toast->empty()) {
            if (!outcome_->said.ends_with(*toast + "\n")) {
                outcome_->said += *toast + "\n";
            }
        }
    }

    /// The pairs of every cloud record that the store holds, checked as the device's own.
    static std::string CloudRecordOutOfBounds(const std::filesystem::path& profile) {
        SaveState pairs;
        for (const auto& [where, record] : ReadBackend(profile)) {
            if (where.second != DataUtils::playerSaveDataKey) {
                continue;
            }
            for (const std::string_view item : Split(record, '|')) {
                const std::vector<std::string_view> parts = Split(item, ';');
                if (parts.size() >= 2) {
                    pairs[std::string(parts[0])] = parts[1];
                }
            }
        }
        const std::string faults = OutOfBounds(pairs, Time::UnixNow());
        return faults.empty() ? faults : "\n  in the cloud record:" + faults;
    }

    /// Makes the answers to the swept request bad, from the launch on, and notes what the device could not read.
    void WatchAnswers() {
        LocalTransport* backend = StandIns::Instance().Backend();
        if (!backend) {
            return;
        }
        backend->answered = [this](const HttpRequest& request, HttpResponse& response) {
            if (!answer_ || !outcome_ || !swept_ || !swept_->matches(request)) {
                return;
            }
            if (std::map<std::string, std::string> form = DecodeForm(request.body); form.contains("key")) {
                outcome_->unread.insert({form["open_id"], form["key"]});
            }
            answer_->spoil(request, response);
            ++outcome_->spoiled;
        };
        StandIns::Instance().Host().called = [this](const StandInHost::Received& call) {
            if (outcome_ && call.method == HostMethod::Pay) {
                ++outcome_->hostPays;
            }
        };
    }

    Engine::Options start_;
    std::vector<std::string> fixtureAllowed_ = driver.allowedErrors;
    std::map<Situation, Start> starts_;
    std::optional<ScratchFolder> profile_;
    Outcome* outcome_ = nullptr;
    const BadAnswer* answer_ = nullptr;
};

const char* SituationName(Situation situation) {
    switch (situation) {
        case Situation::NewDevice:
            return "a new device";
        case Situation::Progress:
            return "the device with the progress";
        case Situation::Mail:
            return "the mail";
        case Situation::Purchase:
            return "a purchase";
    }
    return "";
}

TEST_P(BadAnswerSweepTest, NothingUnreadIsOverwrittenNothingStoredIsAbsurdAndTheGameGoesOnOrSaysWhy) {
    swept_ = &GetParam();
    std::string awaited;
    for (const Situation situation : swept_->situations) {
        const auto reference = Run(situation, nullptr);
        ASSERT_TRUE(reference.playing) << SituationName(situation) << " does not come to play: " << reference.stuck;
        ASSERT_EQ(reference.outOfBounds, "") << "an honest run of " << SituationName(situation);
        driver.RequireCleanLog();
        const auto& answers = swept_->answers;
        for (std::size_t index = 0; index < answers.size(); index += kAnswerStride) {
            const BadAnswer& answer = answers[index];
            if (const AwaitedMend* mend = AwaitedMendOf(swept_->name, answer.name)) {
                awaited += fmt::format("\n  {}, answered {}: {}", SituationName(situation), answer.name, mend->fault);
                continue;
            }
            SCOPED_TRACE(fmt::format("{}, answered {}", SituationName(situation), answer.name));
            TryAnswer(situation, answer, reference);
        }
    }
    if (!awaited.empty()) {
        GTEST_SKIP() << "answers that the game still believes, until the mends of their faults are in:" << awaited;
    }
}

void BadAnswerSweepTest::TryAnswer(Situation situation, const BadAnswer& answer, const Outcome& reference) {
    AllowOnly(answer.explains);
    const auto outcome = Run(situation, &answer, answer.save);
    ASSERT_GT(outcome.spoiled, 0) << "the request was never made";
    EXPECT_EQ(outcome.stuck, "") << "the game hangs";
    EXPECT_TRUE(outcome.playing || !outcome.said.empty())
        << "the game neither goes on nor says what is wrong: " << Describe(outcome);
    EXPECT_EQ(outcome.outOfBounds, "") << "stored values lie outside what the game can hold";
    switch (answer.expect) {
        case Expect::Unread:
            ExpectUnreadKept(situation, outcome);
            break;
        case Expect::AsHonest:
            EXPECT_TRUE(outcome.playing) << "a record that the device can read leaves it out of play";
            // What an answer of that kind says can only leave a device as the honest one if the device held it.
            if (situation != Situation::NewDevice) {
                static const SweptFlow kNoExcuses{.name = "login"};
                EXPECT_EQ(Differences(reference.save, outcome.save, kComparedTimeSlack, kNoExcuses, {}), "")
                    << "the device, which held what the honest answer says, ends otherwise than after it; "
                    << Describe(outcome);
            }
            break;
        case Expect::Paid:
            EXPECT_GT(CountOf(outcome.save, kPaidKey), CountOf(StartSave(situation), kPaidKey))
                << "the mail that the player received did not pay; " << Describe(outcome);
            break;
        case Expect::NotStored: {
            static const SweptFlow kNoExcuses{.name = "write"};
            EXPECT_EQ(Differences(RefusedRun(situation).save, outcome.save, kComparedTimeSlack, kNoExcuses, {}), "")
                << "the device takes a write as stored that the store did not grant; " << Describe(outcome);
            break;
        }
        case Expect::OrderRefused:
            EXPECT_EQ(outcome.hostPays, 0) << "the host was asked to pay for an order that the device has seen";
            EXPECT_TRUE(outcome.said.find(kOrderFailed) != std::string::npos) << Describe(outcome);
            break;
        case Expect::InBounds:
            break;
    }
    EXPECT_NO_THROW(driver.RequireCleanLog()) << "an error that the answer does not explain";
    AllowOnly({});
}

/// A save that names what the tables do not have, as one that an earlier build wrote from a record that it believed.
class DamagedSaveTest : public BadAnswerSweepTest {};

TEST_F(DamagedSaveTest, ASaveThatNamesWhatDoesNotExistStillComesToPlayOrSaysWhy) {
    struct Damage {
        const char* steps;
        std::vector<std::string> explains;
    };
    const Damage damages[] = {
        {"set chapterprogress_11 99999999", {"is no level of that hotel"}},
        {"set chapterprogress_11 -5", {"is no level of that hotel"}},
        {"set spurlevel 99999", {"is no level of the spur road"}},
        {"set upgradeitemlevel_11002 -3", {}},
        {"set commonitem_1003 -20", {}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.steps);
        AllowOnly(damage.explains);
        const auto outcome = Run(Situation::Progress, nullptr, damage.steps);
        EXPECT_EQ(outcome.stuck, "") << "the game hangs";
        EXPECT_TRUE(outcome.playing || !outcome.said.empty())
            << "the game neither goes on nor says what is wrong: " << Describe(outcome);
        driver.RequireCleanLog();
    }
    AllowOnly({});
}

/// The sweep's own checks, shown to fail where they must.
class SweepChecksTest : public BadAnswerSweepTest {
protected:
    const BadAnswer& AnswerNamed(std::string_view request, std::string_view name) {
        swept_ = &*std::ranges::find(SweptRequests(), request, &SweptRequest::name);
        return *std::ranges::find(swept_->answers, name, &BadAnswer::name);
    }
};

TEST_F(SweepChecksTest, AnErrorThatTheAnswerDoesNotExplainFailsTheSweep) {
    const BadAnswer& unparsed = AnswerNamed("ServerTime", "DateThatDoesNotParse");
    const auto reference = Run(Situation::Progress, nullptr);
    ASSERT_TRUE(reference.playing);
    BadAnswer unexplained = unparsed;
    unexplained.explains.clear();
    BadAnswer withAnotherError = unparsed;
    withAnotherError.spoil = [&unparsed](const HttpRequest& request, HttpResponse& response) {
        unparsed.spoil(request, response);
        Log::Error("the reply was read as a price");
    };
    const std::pair<const BadAnswer*, std::string_view> cases[] = {{&unexplained, "is not a date"},
                                                                   {&withAnotherError, "read as a price"}};
    for (const auto& [answer, error] : cases) {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter intercept(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            TryAnswer(Situation::Progress, *answer, reference);
        }
        std::string said;
        for (int index = 0; index < failures.size(); ++index) {
            said += failures.GetTestPartResult(index).message();
        }
        EXPECT_THAT(said, testing::HasSubstr(error))
            << "the sweep lets through an error that the answer does not explain";
    }
    // Its own words explain the answer's error, so the sweep passes it.
    TryAnswer(Situation::Progress, unparsed, reference);
}

TEST_F(SweepChecksTest, TheBoundsAreTheTestsOwnAndHoldForEveryKeyOfTheRecord) {
    EXPECT_THAT(SyncedKeysUnbounded(), testing::IsEmpty()) << "keys of the cloud record for which no bound is stated";
    const double now = 1'772'668'800;  // 2026-03-05
    struct Case {
        const char* key;
        std::string value;
        bool within;
    };
    const Case cases[] = {
        {"gold", "2147483647", true},
        {"gold", "2147483648", false},
        {"gold", "-1", false},
        {"diamonds", "1000000001", true},
        {"oneYuanRelive", "2", false},
        {"chapterprogress_11", "11120", true},
        {"chapterprogress_11", "11121", true},
        {"chapterprogress_11", "11122", false},
        {"chapterprogress_11", "11501", false},
        {"chapterprogress_99", "0", false},
        {"upgradeitemlevel_11002", "4", true},
        {"upgradeitemlevel_11002", "5", false},
        {"upgradeitemlevel_11002", "0", false},
        {"commonitem_99999", "1", false},
        {"spurlevel", "11520", true},
        {"spurlevel", "11100", false},
        {"battlepassid", "999", false},
        {"battlepasslv", "8191", true},
        {"battlepasslv", "8192", false},
        {"leaguerank", "0", false},
        {"leaguerank", "6", true},
        {"leaguerank", "7", false},
        {"winstreakcount", "6", true},
        {"winstreakcount", "7", false},
        {"signdays", "7", true},
        {"signdays", "8", false},
        {"todaytaskdayreward", "6", true},
        {"todaytaskdayreward", "7", false},
        {"rolename", std::string(257, 'x'), false},
        {"energyupdatetime", "20260304120000", true},
        {"energyupdatetime", "20500101000000", false},
        {"todaytasknexttime", "20260306000000", true},
        {"unlimitedenergyendtime", "99991231235959", false},
        {"DataSaveTimeKey", "-1", false},
        {"DataSaveTimeKey", "9223372036854775807", false},
    };
    for (const Case& check : cases) {
        EXPECT_EQ(OutOfBounds(check.key, check.value, now).empty(), check.within) << check.key << " " << check.value;
    }
}

/// Two devices of one bound account, which share the backend: what one uploads the other downloads.
class TwoDevicesTest : public BadAnswerSweepTest {
protected:
    /// Longer than any run, so that each device's record is newer than the last.
    static constexpr double kBetweenRuns = 3600;

    /// The other device takes up what the store holds, and the clock moves on.
    void MoveTo(const std::filesystem::path& from, const std::filesystem::path& to) {
        driver.Kill();
        std::filesystem::create_directories(to);
        for (const char* file : {StandIns::kBackendFile, StandIns::kHostFile}) {
            std::filesystem::copy(from / file, to / file, std::filesystem::copy_options::overwrite_existing);
        }
        driver.SkipClock(kBetweenRuns);
    }

    /// Skips the scenario while its fault waits for a mend.
    bool Awaited(std::string_view scenario) {
        const AwaitedMend* mend = AwaitedMendOf("TwoDevices", scenario);
        if (mend) {
            GTEST_LOG_(INFO) << "skipped until mended: " << mend->fault;
        }
        return mend != nullptr;
    }

    static std::string ValueOf(const Outcome& outcome, const std::string& key) {
        const auto found = outcome.save.find(key);
        return found == outcome.save.end() ? "(none)" : found->second;
    }

    static void ExpectSound(const Outcome& outcome, std::string_view device) {
        EXPECT_TRUE(outcome.playing) << device << ": " << outcome.stuck << "; " << Describe(outcome);
        EXPECT_EQ(outcome.outOfBounds, "") << device;
    }

    ScratchFolder other_;
};

TEST_F(TwoDevicesTest, ABalanceAtTheBoundIsCarriedToTheOtherDeviceAndBack) {
    if (Awaited("BalanceAtTheBound")) {
        GTEST_SKIP();
    }
    const std::string bound = std::to_string(std::numeric_limits<int>::max());
    // The mail's diamonds top up a balance near the bound; the gain saturates there.
    const auto first = Run(Situation::Mail, nullptr, "set diamonds 2147483645");
    ExpectSound(first, "the first device");
    ASSERT_EQ(ValueOf(first, "diamonds"), bound);
    const std::filesystem::path firstDevice = driver.Options().engine.profile;
    MoveTo(firstDevice, other_.Path());
    const auto second = Continue(other_.Path(), Situation::NewDevice, nullptr);
    ExpectSound(second, "the other device");
    EXPECT_EQ(ValueOf(second, "diamonds"), bound) << "the other device does not take the balance";
    MoveTo(other_.Path(), firstDevice);
    const auto back = Continue(firstDevice, Situation::Progress, nullptr);
    ExpectSound(back, "the first device, again");
    EXPECT_EQ(ValueOf(back, "diamonds"), bound) << "the balance does not come back";
}

TEST_F(TwoDevicesTest, AServerClockAheadForOneStartFreezesNoTimerAndHidesNoNewerRecord) {
    if (Awaited("DateAheadThenHonest")) {
        GTEST_SKIP();
    }
    swept_ = &*std::ranges::find(SweptRequests(), "ServerTime", &SweptRequest::name);
    const BadAnswer ahead{
        "DateAhead",
        [](const HttpRequest&, HttpResponse& response) { response.headers["date"] = "Sat, 01 Jan 2050 00:00:00 GMT"; },
        Expect::InBounds};
    // Energy below full starts its refill timer at the wrong start.
    const auto wrong = Run(Situation::Progress, &ahead, "set energy 4");
    ASSERT_GT(wrong.spoiled, 0);
    const std::filesystem::path firstDevice = driver.Options().engine.profile;
    MoveTo(firstDevice, other_.Path());
    const auto other = Continue(other_.Path(), Situation::NewDevice, nullptr);
    ExpectSound(other, "the other device");
    MoveTo(other_.Path(), firstDevice);
    const auto back = Continue(firstDevice, Situation::Progress, nullptr);
    ExpectSound(back, "the first device, honestly answered");
    for (const std::string key : {"gold", "diamonds", "chapterprogress_11"}) {
        EXPECT_EQ(ValueOf(back, key), ValueOf(other, key)) << key << ": the other device's newer record is lost";
    }
    driver.SkipClock(kBetweenRuns);
    ExpectSound(Continue(firstDevice, Situation::Progress, nullptr), "the first device, an hour later");
}

std::string RequestName(const testing::TestParamInfo<SweptRequest>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Requests, BadAnswerSweepTest, testing::ValuesIn(SweptRequests()), RequestName);

}  // namespace
}  // namespace bellhop
