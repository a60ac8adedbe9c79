/*
 * Answers HTTP requests from a database: reading a record, saving one and creating an order.
 * Handle wraps Route, which picks the handler by method and path, and each handler checks its
 * fields before it touches the database. A request that a handler turns down still gets status
 * 200, so only the code in the body, "0" or "1", tells success from refusal. The handlers let a
 * StorageError pass up to Handle, which makes a 500 of it.
 */
#include "standin/backend/Backend.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/JsonFields.h"
#include "engine/net/Form.h"
#include "engine/storage/StorageError.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"

namespace bellhop {
namespace {

enum class Status { Ok = 200, NotFound = 404, TooLarge = 413, ServerError = 500 };

HttpResponse Respond(Status status, const JsonFields::Json& body) {
    return {.status = static_cast<int>(status),
            .body = JsonFields::Write(body),
            .headers = {{"content-type", "application/json"}}};
}

HttpResponse Accept(const JsonFields::Json& data = JsonFields::Json::object()) {
    return Respond(Status::Ok, {{"code", "0"}, {"data", data}, {"message", "ok"}});
}

HttpResponse Refuse(std::string_view reason, Status status = Status::Ok) {
    return Respond(status, {{"code", "1"}, {"message", reason}});
}

// The classic locale keeps the names of days and months English. Fractions of a second are cut
// off: 0.9 gives "Thu, 01 Jan 1970 00:00:00 GMT".
std::string HttpDateText(double unixNow) {
    return fmt::format(std::locale::classic(), "{:%a, %d %b %Y %H:%M:%S} GMT",
                       fmt::gmtime(static_cast<std::time_t>(unixNow)));
}

}  // namespace

Backend::Backend(const std::filesystem::path& file, Keys keys) : database_(file), keys_(std::move(keys)) {
    // The primary key over both columns is what lets SaveData replace a record; without it each
    // save would add another row.
    database_.Run(
        "CREATE TABLE IF NOT EXISTS records (open_id TEXT, key TEXT, value TEXT, PRIMARY KEY (open_id, key))");
    database_.Run(
        "CREATE TABLE IF NOT EXISTS orders (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT, item_id TEXT, "
        "amount INTEGER)");
}

HttpResponse Backend::Handle(const HttpRequest& request, double unixNow) {
    HttpResponse response;
    try {
        response = Route(request, unixNow);
    } catch (const StorageError& error) {
        Log::Error(error.what());
        response = Refuse("the store has failed", Status::ServerError);
    }
    // Set after the catch, so that the answer to a storage failure carries the date too.
    response.headers["date"] = HttpDateText(unixNow);
    return response;
}

HttpResponse Backend::Route(const HttpRequest& request, double unixNow) {
    // Checked before anything is decoded. Address and body count together, and a request of
    // exactly the limit passes.
    if (request.url.size() + request.body.size() > kMaxRequestBytes) {
        return Refuse("the request is too large", Status::TooLarge);
    }
    const std::string path = request.url.substr(0, request.url.find('?'));
    const bool posted = request.method == HttpMethod::Post;
    if (posted && path == ApiPath::GetData) {
        return GetData(DecodeForm(request.body));
    }
    if (posted && path == ApiPath::SaveData) {
        return SaveData(DecodeForm(request.body));
    }
    // The path differs from the url only if there is a '?', so the substr that skips it stays in
    // range: "/a?b=1" leaves "b=1". An order request without a query ends as not found.
    if (!posted && path == ApiPath::GetOrder && path != request.url) {
        return GetOrder(DecodeForm(request.url.substr(path.size() + 1)), unixNow);
    }
    return path == "/" ? Accept() : Refuse("there is no such path", Status::NotFound);
}

HttpResponse Backend::GetData(Fields form) {
    // operator[] adds an absent field as an empty string, so missing and empty fields are refused
    // alike. The form is the method's own copy, so these additions reach no one else.
    if (form["open_id"].empty() || form["key"].empty()) {
        return Refuse("a read needs open_id and key");
    }
    const auto rows =
        database_.Run("SELECT value FROM records WHERE open_id = ? AND key = ?", {form["open_id"], form["key"]});
    JsonFields::Json data;
    // A record that was never saved is no error: it reads as an empty string.
    data[form["key"]] = rows.empty() ? "" : rows.front().Text(0);
    return Accept(data);
}

HttpResponse Backend::SaveData(Fields form) {
    // A failed decryption hands back its input, which must not pass for an envelope.
    const std::string plain = AESEncryption::AesDecryptor_Hex(form["data"], keys_.cipherKey);
    const auto envelope = plain != form["data"] ? JsonFields::ParseObject(plain) : std::nullopt;
    if (!envelope) {
        return Refuse("the envelope does not decrypt");
    }
    const auto openId = JsonFields::Text(*envelope, "open_id");
    const auto key = JsonFields::Text(*envelope, "key");
    const auto value = JsonFields::Text(*envelope, "value");
    if (!openId || !key || !value) {
        return Refuse("an envelope needs open_id, key and value");
    }
    database_.Run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {*openId, *key, *value});
    return Accept();
}

HttpResponse Backend::GetOrder(Fields query, double unixNow) {
    if (query["app_id"] != keys_.appId || query["key"] != keys_.appSecret) {
        return Refuse("the app is not known");
    }
    const auto amount = ParseNumber<std::int64_t>(query["amount"]);
    if (!amount || *amount < 0 || query["user_id"].empty() || query["item_id"].empty()) {
        return Refuse("an order needs amount, user_id and item_id");
    }
    database_.Run("INSERT INTO orders (user_id, item_id, amount) VALUES (?, ?, ?)",
                  {query["user_id"], query["item_id"], *amount});
    // Has to follow the insert on the same connection, since SQLite keeps the last row id per
    // connection. If this is row 2 and the time is 1700000000.9, the order id becomes
    // "1700000000-2".
    const std::int64_t number = database_.Run("SELECT last_insert_rowid()").front().Int(0);
    // With the time in it, an id stays unique even when the store has been wiped.
    const auto seconds = static_cast<std::int64_t>(unixNow);
    return Accept({{"app_id", keys_.appId},
                   {"created_at", std::to_string(seconds)},
                   {"extension_info", "item-" + query["item_id"]},
                   {"order_id", fmt::format("{}-{}", seconds, number)},
                   {"user_id", query["user_id"]}});
}

}  // namespace bellhop
