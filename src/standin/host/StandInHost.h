#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/HostActivity.h"
#include "standin/host/HostDialog.h"
#include "standin/host/HostStore.h"

namespace bellhop {

/// The stand-in for a phone's host activity: accounts, payments in which no money moves, and videos. It only queues
/// its dialogs; HostScreen shows them.
class StandInHost : public HostActivity, public Tracked {
public:
    /// A call as the game made it.
    struct Received {
        std::string method;
        HostArguments arguments;
    };

    /// Every login token begins with this.
    static constexpr std::string_view kTokenPrefix = "host-token-";

    /// With an empty path nothing outlives the object. Throws StorageError.
    StandInHost(const std::filesystem::path& file, const std::string& deviceId);

    HostResult Call(std::string_view method, const HostArguments& arguments) override;

    /// Delivers the answers that are due. Runs every frame, also while the game is paused.
    void Update();

    /// From now on the method turns out this way without a dialog, and answers `delay` seconds late.
    void Script(std::string_view method, HostOutcome outcome, double delay = 0);

    static bool HasMethod(std::string_view method) { return FindMethod(method) != nullptr; }

    void Show(HostDialog dialog);

    /// The dialog that waits for the player; null when there is none.
    const HostDialog* CurrentDialog() const { return dialogs_.empty() ? nullptr : &dialogs_.front(); }
    void AnswerDialog(HostOutcome outcome, const std::string& input = {});

    HostStore& Store() { return store_; }

    /// The most recent calls, the oldest first.
    const std::deque<Received>& Calls() const { return calls_; }

    /// Ends the game.
    Action quit;

    /// Runs once the host has taken a call and done what it does at once, before the call returns to the game. Tests
    /// end the game there.
    std::function<void(const Received&)> called;

private:
    struct Scripted {
        HostOutcome outcome = HostOutcome::Ask;
        double delay = 0;
    };

    /// One call on its way through the host.
    struct Request {
        std::string argument;
        Scripted script;
    };

    struct Message {
        std::string_view name;
        std::string text;
        /// In seconds since launch.
        double due = 0;
        /// The order whose payment this announces.
        std::string paidOrder;
    };

    using Method = HostResult (StandInHost::*)(const Request&);
    static Method FindMethod(std::string_view name);

    /// Settles the request by its script, or else by the player's answer to the dialog.
    void Decide(const Request& request, HostDialog dialog);
    /// Sends a message when the request's delay and `later` seconds have passed.
    void Post(const Request& request, std::string_view name, std::string text, std::string paidOrder = {},
              double later = 0);

    HostResult Init(const Request& request);
    HostResult Ignore(const Request& request);
    HostResult Yes(const Request& request);
    HostResult No(const Request& request);
    HostResult Version(const Request& request);
    HostResult ShowPrivacy(const Request& request);
    HostResult ShowAgreement(const Request& request);
    HostResult Exit(const Request& request);

    // Accounts
    HostResult IsBound(const Request& request);
    HostResult IsVerified(const Request& request);
    HostResult UserId(const Request& request);
    HostResult Verify(const Request& request);
    HostResult Login(const Request& request);
    HostResult Bind(const Request& request);
    void BindTo(const Request& request, HostOutcome outcome, const std::string& accountId);
    void PostLogin(const Request& request, HostOutcome outcome);

    // Payments and videos
    HostResult Pay(const Request& request);
    HostResult ListOrders(const Request& request);
    HostResult CompleteOrder(const Request& request);
    HostResult PlayVideo(const Request& request);
    void SettlePayment(const Request& request, HostOutcome outcome, const HostStore::Order& order);
    /// The answer that an order has been paid, naming the order or not.
    void PostPaid(const Request& request, const HostStore::Order& order, bool named, double later = 0);
    /// Takes the id by value, as it may be one of the ids that it forgets.
    void FinishOrder(std::string orderId);
    void EndVideo(const Request& request, HostOutcome outcome);

    HostStore store_;
    std::map<std::string, Scripted, std::less<>> scripts_;
    std::deque<HostDialog> dialogs_;
    std::vector<Message> outbox_;
    std::deque<Received> calls_;
    /// The last order paid until the game reports it, and those that it was last given for re-issue.
    std::string announcedOrder_;
    std::deque<std::string> listedOrders_;
};

}  // namespace bellhop
