#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/wiring/StandIns.h"
#include "engine/core/Strings.h"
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

    const SweptRequest& Request() const { return GetParam(); }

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
        driver.Options().engine.profile = profile_->Path();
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
            outcome.save = ReadSave(profile_->Path());
            outcome.outOfBounds = OutOfBounds(outcome.save) + CloudRecordOutOfBounds();
        }
        driver.Kill();
        outcome.backend = ReadBackend(profile_->Path());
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
    };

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
                Play("tap MainWin/btnMail\nwait 1");
                driver.TryTap("MailCell#0");
                driver.Wait(1);
                driver.TryTap("objGet");
                driver.Wait(1);
                return;
            case Situation::Purchase:
                Play(FlowNamed("StorePaidPack").screen + "\ntap StoreWin/StoreCell#0/bottom/btnBuy\nwait 12");
                return;
            case Situation::Progress:
                return;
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
    std::string CloudRecordOutOfBounds() const {
        SaveState pairs;
        for (const auto& [where, record] : ReadBackend(profile_->Path())) {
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
        const std::string faults = OutOfBounds(pairs);
        return faults.empty() ? faults : "\n  in the cloud record:" + faults;
    }

    /// Makes the answers to the swept request bad, from the launch on, and notes what the device could not read.
    void WatchAnswers() {
        LocalTransport* backend = StandIns::Instance().Backend();
        if (!backend) {
            return;
        }
        backend->answered = [this](const HttpRequest& request, HttpResponse& response) {
            if (!answer_ || !outcome_ || !Request().matches(request)) {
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
    for (const Situation situation : Request().situations) {
        const auto reference = Run(situation, nullptr);
        ASSERT_TRUE(reference.playing) << SituationName(situation) << " does not come to play: " << reference.stuck;
        ASSERT_EQ(reference.outOfBounds, "") << "an honest run of " << SituationName(situation);
        driver.RequireCleanLog();
        // A bad answer may rightly log an error, which says what is wrong.
        driver.allowedErrors.emplace_back("");
        const auto& answers = Request().answers;
        std::optional<Outcome> refused;
        for (std::size_t index = 0; index < answers.size(); index += kAnswerStride) {
            const BadAnswer& answer = answers[index];
            // What an answer of that kind says can only leave a device as the honest one if the device held it.
            if (answer.expect == Expect::AsHonest && situation == Situation::NewDevice) {
                continue;
            }
            SCOPED_TRACE(fmt::format("{}, answered {}", SituationName(situation), answer.name));
            const auto outcome = Run(situation, &answer, answer.save);
            ASSERT_GT(outcome.spoiled, 0) << "the request was never made";
            EXPECT_EQ(outcome.stuck, "") << "the game hangs";
            EXPECT_TRUE(outcome.playing || !outcome.said.empty())
                << "the game neither goes on nor says what is wrong: " << Describe(outcome);
            EXPECT_EQ(outcome.outOfBounds, "") << "stored values lie outside what the game can hold";
            if (answer.expect == Expect::Unread) {
                ExpectUnreadKept(situation, outcome);
            }
            if (answer.expect == Expect::AsHonest) {
                EXPECT_TRUE(outcome.playing) << "a record that the device can read leaves it out of play";
                static const SweptFlow kNoExcuses{.name = "login"};
                EXPECT_EQ(Differences(reference.save, outcome.save, kComparedTimeSlack, kNoExcuses, {}), "")
                    << "the device, which held what the honest answer says, ends otherwise than after it; "
                    << Describe(outcome);
            }
            if (answer.expect == Expect::NotStored) {
                if (!refused) {
                    refused = Run(situation, &kPlainRefusal);
                }
                static const SweptFlow kNoExcuses{.name = "write"};
                EXPECT_EQ(Differences(refused->save, outcome.save, kComparedTimeSlack, kNoExcuses, {}), "")
                    << "the device takes a write as stored that the store did not grant; " << Describe(outcome);
            }
            if (answer.expect == Expect::OrderRefused) {
                EXPECT_EQ(outcome.hostPays, 0) << "the host was asked to pay for an order that the device has seen";
                EXPECT_TRUE(outcome.said.find(kOrderFailed) != std::string::npos) << Describe(outcome);
            }
            driver.RequireCleanLog();
        }
        driver.allowedErrors.pop_back();
    }
}

/// A save that names what the tables do not have, as one that an earlier build wrote from a record that it believed.
class DamagedSaveTest : public BadAnswerSweepTest {};

TEST_F(DamagedSaveTest, ASaveThatNamesWhatDoesNotExistStillComesToPlayOrSaysWhy) {
    for (const char* damage : {"set chapterprogress_11 99999999", "set chapterprogress_11 -5", "set spurlevel 99999",
                               "set upgradeitemlevel_11002 -3", "set commonitem_1003 -20"}) {
        SCOPED_TRACE(damage);
        driver.allowedErrors.emplace_back("");
        const auto outcome = Run(Situation::Progress, nullptr, damage);
        EXPECT_EQ(outcome.stuck, "") << "the game hangs";
        EXPECT_TRUE(outcome.playing || !outcome.said.empty())
            << "the game neither goes on nor says what is wrong: " << Describe(outcome);
        driver.RequireCleanLog();
        driver.allowedErrors.pop_back();
    }
}

std::string RequestName(const testing::TestParamInfo<SweptRequest>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Requests, BadAnswerSweepTest, testing::ValuesIn(SweptRequests()), RequestName);

}  // namespace
}  // namespace bellhop
