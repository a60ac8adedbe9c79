/*
 * Takes the game's host calls by name and plays out what a phone would do. Call logs the call,
 * finds the handler in a table and pairs its first argument with any script set for that method. A
 * handler either returns a value at once or goes through Decide, which queues a dialog or applies
 * the scripted choice. Answers for the game go through Post into an outbox that Update, run every
 * frame, empties into the receiver.
 */
#include "standin/host/StandInHost.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/core/Time.h"
#include "platform/sdk/HostProtocol.h"

namespace bellhop {
namespace {

// Bounds the call log; call 257 pushes out the oldest.
constexpr std::size_t kCallsKept = 256;

/// What a script's outcome means for the player's choice; nothing when the host is to do nothing at all.
std::optional<HostOutcome> ChoiceOf(HostOutcome scripted) {
    // Lost, Twice and Repeat count as consent, because their oddity lies in the delivery: Post
    // drops or doubles the message, and SettlePayment handles the repeat. Garbage is a refusal
    // whose answer Post then cuts short.
    switch (scripted) {
        case HostOutcome::Silent:
            return std::nullopt;
        case HostOutcome::Lost:
        case HostOutcome::Twice:
        case HostOutcome::Repeat:
            return HostOutcome::Ok;
        case HostOutcome::Garbage:
            return HostOutcome::Fail;
        default:
            return scripted;
    }
}

// Garbage is not a refusal here, so a garbled Init posts "true" cut down to "tr".
bool Refuses(HostOutcome scripted) {
    return scripted == HostOutcome::Fail || scripted == HostOutcome::Cancel;
}

}  // namespace

StandInHost::StandInHost(const std::filesystem::path& file, const std::string& deviceId) : store_(file, deviceId) {}

// Searches the table by exact name. A name that only matches the report prefix is accepted and
// does nothing; any other gives null, which HasMethod turns into false and Call into an exception.
StandInHost::Method StandInHost::FindMethod(std::string_view name) {
    constexpr std::pair<std::string_view, Method> kMethods[] = {
        {HostMethod::Init, &StandInHost::Init},
        {HostMethod::GetVersionName, &StandInHost::Version},
        {HostMethod::IsBound, &StandInHost::IsBound},
        {HostMethod::IsReadyLogin, &StandInHost::IsVerified},
        {HostMethod::RealName, &StandInHost::Verify},
        {HostMethod::Login, &StandInHost::Login},
        {HostMethod::BindAccount, &StandInHost::Bind},
        {HostMethod::GetUserId, &StandInHost::UserId},
        {HostMethod::IsSupportLogout, &StandInHost::No},
        {HostMethod::Logout, &StandInHost::Ignore},
        {HostMethod::IsSupportExit, &StandInHost::Yes},
        {HostMethod::ExitGame, &StandInHost::Exit},
        {HostMethod::ShowPrivacy, &StandInHost::ShowPrivacy},
        {HostMethod::ShowUserAgreement, &StandInHost::ShowAgreement},
        {HostMethod::Pay, &StandInHost::Pay},
        {HostMethod::QueryPayOrders, &StandInHost::ListOrders},
        {HostMethod::ReportOrderComplete, &StandInHost::CompleteOrder},
        {HostMethod::PlayRewardVideo, &StandInHost::PlayVideo},
        {HostMethod::ShowPopupAd, &StandInHost::Ignore}};
    for (const auto& [known, method] : kMethods) {
        if (known == name) {
            return method;
        }
    }
    return name.starts_with(HostMethod::ReportPrefix) ? &StandInHost::Ignore : nullptr;
}

HostResult StandInHost::Call(std::string_view method, const HostArguments& arguments) {
    // The log and the callback below get separate copies, so the callback's one stays valid even
    // if nested calls push this entry out of the log.
    const Received received{std::string(method), arguments};
    calls_.push_back(received);
    if (calls_.size() > kCallsKept) {
        calls_.pop_front();
    }
    // The lookup follows the logging, so even an unknown method shows up in Calls().
    const Method handler = FindMethod(method);
    if (!handler) {
        throw std::invalid_argument("the host has no such method");
    }
    const auto scripted = scripts_.find(method);
    // Handlers see only the first argument; the log keeps them all. A method without a script gets
    // the default, Ask with no delay.
    const Request request{arguments.empty() ? "" : arguments.front(),
                          scripted != scripts_.end() ? scripted->second : Scripted{}};
    if (request.script.outcome == HostOutcome::Error) {
        throw std::runtime_error("the host was scripted to fail");
    }
    // Silent skips the handler altogether, so even a plain query such as IsBound returns an empty
    // result and no state changes.
    const HostResult result = request.script.outcome == HostOutcome::Silent ? HostResult() : (this->*handler)(request);
    if (called) {
        called(received);
    }
    return result;
}

void StandInHost::Update() {
    // An answer that is posted while these are delivered waits for the next frame.
    const auto isWaiting = [](const Message& message) { return message.due > Time::SinceStart(); };
    // Waiting messages move to the front and due ones to the back, each group in its posting
    // order. Two messages that fall due in the same frame therefore arrive as posted, even if the
    // second had the shorter delay.
    const auto firstDue = std::stable_partition(outbox_.begin(), outbox_.end(), isWaiting);
    const std::vector<Message> due(std::make_move_iterator(firstDue), std::make_move_iterator(outbox_.end()));
    // The due messages leave the outbox before the first is delivered, because the receiver may
    // call the host again and so make Post grow the vector.
    outbox_.erase(firstDue, outbox_.end());
    for (const Message& message : due) {
        // The game may report the delivery in a later frame, when it could not save the goods at once.
        if (!message.paidOrder.empty()) {
            // Set before the receiver runs, so that a completion report made from inside it
            // already finds the order. A lost answer never gets this far, and its order stays
            // unfinished in the store.
            announcedOrder_ = message.paidOrder;
        }
        receiver(message.name, message.text);
    }
}

void StandInHost::Script(std::string_view method, HostOutcome outcome, double delay) {
    // Replaces any earlier script for the method and holds until the next one. Requests already
    // waiting on a dialog carry a copy of the old script.
    scripts_[std::string(method)] = {outcome, delay};
}

void StandInHost::Show(HostDialog dialog) {
    // Dialogs are told apart by prefab alone: while one is queued, a second with the same prefab
    // is dropped together with its callback.
    const bool waiting = std::ranges::find(dialogs_, dialog.prefab, &HostDialog::prefab) != dialogs_.end();
    if (!waiting) {
        dialogs_.push_back(std::move(dialog));
    }
}

void StandInHost::AnswerDialog(HostOutcome outcome, const std::string& input) {
    if (dialogs_.empty()) {
        return;
    }
    // The dialog leaves the queue before its callback runs, so the callback can show another, even
    // one with the same prefab.
    const HostDialog dialog = std::move(dialogs_.front());
    dialogs_.pop_front();
    dialog.answered(outcome, input);
}

void StandInHost::Decide(const Request& request, HostDialog dialog) {
    if (request.script.outcome == HostOutcome::Ask) {
        Show(std::move(dialog));
    } else if (const auto choice = ChoiceOf(request.script.outcome)) {
        // A scripted choice runs the callback at once, inside Call, with the dialog's preset input
        // standing for what the player would have typed.
        dialog.answered(*choice, dialog.input);
    }
}

void StandInHost::Post(const Request& request, std::string_view name, std::string text, std::string paidOrder,
                       double later) {
    const HostOutcome scripted = request.script.outcome;
    if (scripted == HostOutcome::Garbage) {
        // Half of a JSON object lacks its closing brace, so the game's parser has to cope with it.
        text.resize(text.size() / 2);
    }
    // The smallest step of time keeps even a prompt answer out of the frame that asked for it.
    const double due = std::nextafter(Time::SinceStart() + request.script.delay + later, HUGE_VAL);
    // Zero copies lose the message only after the handler has done its work, so a lost payment is
    // still stored as an order. Two copies share one due time and arrive back to back in the same
    // Update.
    const int copies = scripted == HostOutcome::Lost ? 0 : scripted == HostOutcome::Twice ? 2 : 1;
    outbox_.insert(outbox_.end(), copies, {name, std::move(text), due, std::move(paidOrder)});
}

HostResult StandInHost::Init(const Request& request) {
    Post(request, HostAnswer::SdkInit, Refuses(request.script.outcome) ? "false" : "true");
    return {};
}

HostResult StandInHost::Ignore(const Request&) {
    return {};
}

HostResult StandInHost::Yes(const Request& request) {
    // True unless scripted to Fail or Cancel; No is the reverse, false unless scripted to Ok.
    return !Refuses(request.script.outcome);
}

HostResult StandInHost::No(const Request& request) {
    return request.script.outcome == HostOutcome::Ok;
}

HostResult StandInHost::Version(const Request&) {
    return std::string("stand-in");
}

HostResult StandInHost::ShowPrivacy(const Request& request) {
    Decide(request, {.prefab = "HostPrivacy"});
    return {};
}

HostResult StandInHost::ShowAgreement(const Request& request) {
    Decide(request, {.prefab = "HostAgreement"});
    return {};
}

HostResult StandInHost::Exit(const Request& request) {
    const auto answered = [this](HostOutcome outcome, const std::string&) {
        // Any other choice leaves the game running, and no message tells the game of it.
        if (outcome == HostOutcome::Ok) {
            quit();
        }
    };
    Decide(request, {.prefab = "HostExit", .answered = {this, answered}});
    return {};
}

}  // namespace bellhop
