/*
 * Answers the host's account calls from the single current account in the store. Login and Bind
 * lead through BindTo, which saves the account, to PostLogin, which reads it back and posts the
 * answer, so the save has to come first. Verify only changes the stored flag and posts nothing;
 * the game sees the result when it asks IsVerified.
 */
#include <algorithm>
#include <cctype>

#include "engine/core/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Hex.h"
#include "engine/data/JsonFields.h"
#include "platform/sdk/HostProtocol.h"
#include "standin/host/StandInHost.h"

namespace bellhop {
namespace {

constexpr std::size_t kMaxAccountIdLength = 24;

/// The id in the capitals in which it is kept; empty when the text cannot be one.
std::string NormalAccountId(std::string_view typed) {
    std::string id(Trim(typed));
    // The range check keeps out bytes of multi-byte characters whatever the locale, and the
    // unsigned type keeps isalnum within its defined range. An empty text passes and is returned
    // empty, which callers read as no id. For example "ab12" becomes "AB12", while "ab-12" gives
    // an empty id.
    const bool plain = std::ranges::all_of(id, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
    if (!plain || id.size() > kMaxAccountIdLength) {
        return {};
    }
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

/// The fact itself, unless a script overrules it.
bool ScriptedFact(HostOutcome scripted, bool fact) {
    // Any script but Ask and Ok makes the fact false, Lost and Twice included.
    return scripted == HostOutcome::Ask ? fact : scripted == HostOutcome::Ok;
}

}  // namespace

HostResult StandInHost::IsBound(const Request& request) {
    return ScriptedFact(request.script.outcome, store_.CurrentAccount().bound);
}

HostResult StandInHost::IsVerified(const Request& request) {
    return ScriptedFact(request.script.outcome, store_.CurrentAccount().verified);
}

HostResult StandInHost::UserId(const Request&) {
    constexpr std::size_t kNumberBytes = 6;
    constexpr int kHexBase = 16;
    // Six bytes make 12 hex digits, at most 2^48 - 1, so the number is never negative and stoll
    // cannot overflow. The same account id gives the same number each time.
    const std::string digest = Crypto::Sha1(store_.CurrentAccount().id).substr(0, kNumberBytes);
    return static_cast<std::int64_t>(std::stoll(ToHex(digest), nullptr, kHexBase));
}

HostResult StandInHost::Verify(const Request& request) {
    const auto answered = [this](HostOutcome outcome, const std::string&) {
        if (outcome == HostOutcome::Ok) {
            // Reads the account when the answer comes, not when the dialog opens, so that changes
            // made in between are kept.
            HostStore::Account account = store_.CurrentAccount();
            account.verified = true;
            store_.Save(account);
        }
    };
    Decide(request, {.prefab = "HostRealName", .answered = {this, answered}});
    return {};
}

HostResult StandInHost::Login(const Request& request) {
    const HostStore::Account& account = store_.CurrentAccount();
    // Only an unbound account with a login type other than youke has to say who it is. The rest
    // log in without a dialog unless a script sets the outcome.
    const bool asksWho = request.argument != LoginType::youke && !account.bound;
    if (!asksWho && request.script.outcome == HostOutcome::Ask) {
        PostLogin(request, HostOutcome::Ok);
        return {};
    }
    // Captures copies, as the dialog may be answered many frames after Call's request is gone.
    const auto answered = [this, request, asksWho](HostOutcome outcome, const std::string& accountId) {
        if (asksWho) {
            BindTo(request, outcome, accountId);
        } else {
            PostLogin(request, outcome);
        }
    };
    Decide(request, {.prefab = "HostLogin", .input = account.id, .answered = {this, answered}});
    return {};
}

HostResult StandInHost::Bind(const Request& request) {
    const std::string id = store_.CurrentAccount().id;
    // Binds the id that the dialog showed, even if the current account changes before the answer.
    const auto answered = [this, request, id](HostOutcome outcome, const std::string&) {
        BindTo(request, outcome, id);
    };
    Decide(request, {.prefab = "HostBind", .detail = id, .answered = {this, answered}});
    return {};
}

void StandInHost::BindTo(const Request& request, HostOutcome outcome, const std::string& accountId) {
    const std::string id = NormalAccountId(accountId);
    // Consent with an unusable id becomes a failure, so the stored account stays as it was.
    if (outcome == HostOutcome::Ok && id.empty()) {
        outcome = HostOutcome::Fail;
    }
    if (outcome == HostOutcome::Ok) {
        // The verified flag carries over to the newly bound id.
        store_.Save({id, true, store_.CurrentAccount().verified});
    }
    PostLogin(request, outcome);
}

void StandInHost::PostLogin(const Request& request, HostOutcome outcome) {
    const HostStore::Account& account = store_.CurrentAccount();
    // On failure the code is 1, the user id is empty and bindStatus is false, whatever the store
    // holds.
    const bool ok = outcome == HostOutcome::Ok;
    Post(request, HostAnswer::Login,
         JsonFields::Write({{"code", ok ? 0 : 1},
                            {"token", std::string(kTokenPrefix) + ToHex(Crypto::Sha1(account.id))},
                            {"userId", ok ? account.id : ""},
                            {"userName", ""},
                            {"bindStatus", ok && account.bound},
                            {"exChange", false},
                            {"msg", ok ? "ok" : "not logged in"}}));
}

}  // namespace bellhop
