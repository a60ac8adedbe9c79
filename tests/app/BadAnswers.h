#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/net/HttpMessage.h"

namespace bellhop {

/// Where a player meets a request: the state of the device and what the player does there.
enum class Situation {
    /// An account whose record the backend holds logs in on a device that has never played.
    NewDevice,
    /// The same account on the device that made the record, which holds what the record says, and leaves the game.
    Progress,
    /// The same, with a mail that the player has received, and opens the mail again.
    Mail,
    /// The same, and the player buys the store's first pack.
    Purchase,
};

/// What a device must make of a bad answer.
enum class Expect {
    /// It cannot read the answer: what the store holds under the key that it asked for is left as it was.
    Unread,
    /// It reads the answer, of which part cannot be true: it ends as after the honest answer, since it held what the
    /// honest answer says.
    AsHonest,
    /// Only what every answer must leave: stored values within what the game can hold, play or a word of what is wrong.
    InBounds,
    /// As `InBounds`, and the mail that the player receives pays its diamonds.
    Paid,
    /// An answer to a write in which the store does not grant it: the device ends as after a plain refusal, holding
    /// nothing as stored that the store may lack, nor granting what the write was for.
    NotStored,
    /// An answer to an order request that names an order which the device has seen: the player hears that no order
    /// was made, and the host is never asked to pay.
    OrderRefused,
};

/// An answer that a server which refuses or lies may give, made of the honest one.
struct BadAnswer {
    std::string name;
    std::function<void(const HttpRequest&, HttpResponse&)> spoil;
    Expect expect = Expect::Unread;
    /// Words of the errors that the answer explains: the game may log them, and no others.
    std::vector<std::string> explains = {};
    /// Steps that change the save before the launch, for what the answer says to be something that the device holds.
    std::string save = {};
};

/// A request that the game makes to the backend or the order server, and the bad answers that it may meet.
struct SweptRequest {
    std::string name;
    std::function<bool(const HttpRequest&)> matches;
    std::vector<Situation> situations;
    std::vector<BadAnswer> answers;
};

inline void PrintTo(const SweptRequest& request, std::ostream* out) {
    *out << request.name;
}

/// Every request that the game makes of its servers.
const std::vector<SweptRequest>& SweptRequests();

}  // namespace bellhop
