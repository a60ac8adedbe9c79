#include "tests/app/BadAnswers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/data/JsonFields.h"
#include "engine/net/Form.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "framework/save/ServerBackData.h"
#include "liveops/mail/MailRecords.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"

namespace bellhop {
namespace {

using JsonFields::Json;

constexpr int kOk = 200;
constexpr int kUnavailable = 503;
/// Longer than the backend takes in a request, so that a device that stores it can never upload again.
constexpr std::size_t kHugeText = 2 * 1024 * 1024;
/// Far longer than any name, yet short enough for the store to hold.
constexpr std::size_t kLongName = 4096;

// What a request is.

bool IsRead(const HttpRequest& request, std::string_view key) {
    return request.method == HttpMethod::Post && request.url.ends_with(ApiPath::GetData) &&
           DecodeForm(request.body)["key"] == key;
}

bool IsBroadcastRead(const HttpRequest& request) {
    return IsRead(request, MailRecords::MailDataKey) &&
           DecodeForm(request.body)["open_id"].ends_with(fmt::format("_{}", DataUtils::animatorAcount));
}

bool IsWrite(const HttpRequest& request, std::string_view key) {
    if (request.method != HttpMethod::Post || !request.url.ends_with(ApiPath::SaveData)) {
        return false;
    }
    const std::string plain =
        AESEncryption::AesDecryptor_Hex(DecodeForm(request.body)["data"], GameStartConfigs::Instance().cipherKey);
    const auto envelope = JsonFields::ParseObject(plain);
    return envelope && JsonFields::Text(*envelope, "key") == key;
}

bool IsOrderRequest(const HttpRequest& request) {
    return request.method == HttpMethod::Get && request.url.find(ApiPath::GetOrder) != std::string::npos;
}

bool IsTimeRequest(const HttpRequest& request) {
    return request.method == HttpMethod::Get && request.url == "/";
}

// Bad answers of every server.

/// A reply of the honest one's shape, changed; an honest body that is no JSON object is left as it came.
BadAnswer Reshaped(std::string name, std::function<void(Json&)> change, Expect expect = Expect::Unread) {
    return {std::move(name),
            [change = std::move(change)](const HttpRequest&, HttpResponse& response) {
                if (auto reply = JsonFields::ParseObject(response.body)) {
                    change(*reply);
                    response.body = JsonFields::Write(*reply);
                }
            },
            expect};
}

BadAnswer Body(std::string name, std::string body, int status = kOk) {
    return {std::move(name), [body = std::move(body), status](const HttpRequest&, HttpResponse& response) {
                response.status = status;
                response.body = body;
            }};
}

/// Every string in the reply's data replaced.
void ReplaceData(Json& reply, const Json& value) {
    if (Json* data = reply.contains("data") ? &reply["data"] : nullptr; data && data->is_object()) {
        for (auto& [key, field] : data->items()) {
            field = value;
        }
    }
}

/// A refusal, an error status, a cut connection, garbage and a reply cut short.
std::vector<BadAnswer> Failures() {
    return {
        Body("Refused", R"({"code":"1","message":"busy"})"),
        Reshaped("RefusedWithItsData", [](Json& reply) { reply["code"] = "1"; }),
        Body("ServerError", "<html>Service Unavailable</html>", kUnavailable),
        {"Cut", [](const HttpRequest&, HttpResponse& response) { response = {.error = "the connection was cut"}; }},
        Body("Garbage", "\x01\xfe\xff not a reply \x7f"),
        {"Truncated",
         [](const HttpRequest&, HttpResponse& response) { response.body.resize(response.body.size() / 2); }},
    };
}

/// Replies of the right shape whose fields are of the wrong type.
std::vector<BadAnswer> WrongTypes() {
    return {
        Reshaped("RefusalCodeAsNumber", [](Json& reply) { reply["code"] = 1; }),
        Reshaped("CodeAsArray", [](Json& reply) { reply["code"] = Json::array({"0"}); }),
        Reshaped("CodeNull", [](Json& reply) { reply["code"] = nullptr; }),
        Reshaped("DataFieldsAsNumbers", [](Json& reply) { ReplaceData(reply, 12345); }),
        Reshaped("DataFieldsAsArrays",
                 [](Json& reply) {
                     ReplaceData(reply, Json::array({"a", 1}));
                 }),
        Reshaped("DataAsArray", [](Json& reply) { reply["data"] = Json::array({reply["data"]}); }),
        Body("BodyNull", "null"),
    };
}

template <class... Lists>
std::vector<BadAnswer> Join(Lists... lists) {
    std::vector<BadAnswer> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// Records whose values cannot be true.

/// The value of the reply's data under `key` changed, as a server that stores what it is sent would give it back.
BadAnswer StoredValue(std::string name, std::string key, std::function<std::string(std::string)> change,
                      Expect expect) {
    return Reshaped(
        std::move(name),
        [key = std::move(key), change = std::move(change)](Json& reply) {
            Json& data = reply["data"];
            if (data.is_object() && data.contains(key) && data[key].is_string()) {
                data[key] = change(data[key].get<std::string>());
            }
        },
        expect);
}

/// The record with a pair of that key put in the place of the one it had, or added at its end.
std::string WithPair(std::string_view record, std::string_view key, std::string_view value) {
    std::string changed;
    bool placed = false;
    for (const std::string_view item : Split(record, '|')) {
        const bool same = item.substr(0, item.find(';')) == key;
        changed += fmt::format("{}{}", changed.empty() ? "" : "|", same ? fmt::format("{};{}", key, value) : item);
        placed = placed || same;
    }
    return placed ? changed : fmt::format("{}|{};{}", changed, key, value);
}

std::string WithoutStamp(std::string_view record) {
    std::string changed;
    for (const std::string_view item : Split(record, '|')) {
        if (!item.starts_with(fmt::format("{};", DataUtils::dataSaveTimeKey))) {
            changed += fmt::format("{}{}", changed.empty() ? "" : "|", item);
        }
    }
    return changed;
}

BadAnswer RecordWith(std::string name, std::vector<std::pair<std::string, std::string>> pairs) {
    return StoredValue(
        std::move(name), std::string(DataUtils::playerSaveDataKey),
        [pairs = std::move(pairs)](std::string record) {
            for (const auto& [key, value] : pairs) {
                record = WithPair(record, key, value);
            }
            return record;
        },
        Expect::AsHonest);
}

/// The record with its stamp replaced: one that no device can have written, read as a record without one.
BadAnswer RecordStamped(std::string name, std::string stamp) {
    return StoredValue(
        std::move(name), std::string(DataUtils::playerSaveDataKey),
        [stamp = std::move(stamp)](const std::string& record) {
            return fmt::format("{};{}|{}", DataUtils::dataSaveTimeKey, stamp, WithoutStamp(record));
        },
        Expect::Unread);
}

/// A pair for every kind of key of the cloud record, each with a value that cannot be true, and the stamp out of place.
std::vector<BadAnswer> AbsurdRecords() {
    return {
        RecordWith("NegativeCount", {{"gold", "-5000"}}),
        RecordWith("NegativeEnergy", {{"energy", "-100"}}),
        RecordWith("CountTooBigForItsType", {{"diamonds", "99999999999"}}),
        RecordWith("CountThatIsNoNumber", {{"gold", "plenty"}}),
        RecordWith("NegativeLevel", {{"upgradeitemlevel_11002", "-3"}}),
        RecordWith("LevelThatDoesNotExist", {{"chapterprogress_11", "99999999"}}),
        RecordWith("HotelThatDoesNotExist", {{"chapterprogress_99", "99105"}}),
        RecordWith("ItemThatDoesNotExist", {{"commonitem_99999", "5"}}),
        RecordWith("TaskThatDoesNotExist", {{"maintasknum_999999", "4"}}),
        RecordWith("TimeThatDoesNotParse", {{"signtime", "not-a-date"}}),
        RecordWith("TimeThatCannotBeTrue", {{"energyupdatetime", "99991231235959"}}),
        RecordWith("NameTooLong", {{"rolename", std::string(kLongName, 'x')}}),
        RecordWith("KeysThatOnlyTheDeviceKeeps", {{"account", "EVIL"}, {"firstrecharge_9001", "1"}}),
        StoredValue(
            "StampAfterAPair", std::string(DataUtils::playerSaveDataKey),
            [](const std::string& record) {
                return fmt::format("gold;31337|{};1|{}", DataUtils::dataSaveTimeKey, WithoutStamp(record));
            },
            Expect::AsHonest),
        StoredValue(
            "NoStamp", std::string(DataUtils::playerSaveDataKey),
            [](const std::string& record) { return WithPair(WithoutStamp(record), "gold", "31337"); }, Expect::Unread),
        RecordStamped("StampBelowZero", "-1"),
        RecordStamped("StampZero", "0"),
        RecordStamped("StampBeyondAnyClock", "9223372036854775807"),
        StoredValue(
            "RecordTooLongForTheStore", std::string(DataUtils::playerSaveDataKey),
            [](const std::string& record) { return WithPair(record, "rolename", std::string(kHugeText, 'x')); },
            Expect::Unread),
    };
}

// Mail lists that cannot be read.

std::string Sealed(const std::string& json) {
    return AESEncryption::AesEncryptor_Hex(json, GameStartConfigs::Instance().cipherKey).value_or(json);
}

std::vector<BadAnswer> UnreadableLists(const std::string& key) {
    const auto stored = [key](std::string name, std::function<std::string()> value) {
        return StoredValue(
            std::move(name), key, [value = std::move(value)](const std::string&) { return value(); }, Expect::Unread);
    };
    return {
        stored("ListNotHex", [] { return std::string("zz-not-hex"); }),
        stored("ListNotAList", [] { return Sealed(R"({"datas":"none"})"); }),
        stored("ListOfWrongTypes",
               [] { return Sealed(R"({"datas":[{"id":"17","read":"yes","delete":0,"acceptTime":20260305}]})"); }),
    };
}

/// A list that holds one mail, published long ago to everyone, whose goods cannot be: an item that the tables do not
/// know and a negative count. A player may open it; nothing of it may reach the save.
BadAnswer MailOfGoodsThatCannotBe(const std::string& key) {
    return StoredValue(
        "MailOfGoodsThatCannotBe", key,
        [](const std::string&) {
            return Sealed(
                R"({"datas":[{"id":1,"name":70032,"des":70033,"itemIds":[1002,99999],"itemNums":[-500,5],"storeid":0,)"
                R"("validStartTime":20200101000000,"validEndTime":20991231000000,"sendTime":"20200101000000",)"
                R"("roleId":"","creatUserStartTime":0,"creatUserEndTime":0}]})");
        },
        Expect::InBounds);
}

/// Diamonds, which every mail of the lists below gives.
constexpr int kDiamonds = 1002;
/// The largest count that any source may give at once.
constexpr int kBillion = 1'000'000'000;
/// More goods than any window shows, in one mail.
constexpr int kManyGoods = 1000;
/// The longest list that a read takes: the store's limit on a value, less what the envelope around it takes.
constexpr std::size_t kLongestList = ServerBackData::MaxValueBytes - 256;

/// A mail published to everyone long ago, valid until far ahead, that gives those counts of diamonds.
std::string MailJson(std::int64_t id, const std::vector<std::int64_t>& counts) {
    const std::vector<int> ids(counts.size(), kDiamonds);
    return fmt::format(R"({{"id":{},"name":70032,"des":70033,"itemIds":[{}],"itemNums":[{}],"storeid":0,)"
                       R"("validStartTime":20200101000000,"validEndTime":20991231000000,"sendTime":"20200101000000",)"
                       R"("roleId":"","creatUserStartTime":0,"creatUserEndTime":0}})",
                       id, fmt::join(ids, ","), fmt::join(counts, ","));
}

/// A list of mails, answered in the place of the stored one.
BadAnswer MailList(std::string name, const std::string& key, std::vector<std::string> mails, Expect expect) {
    const std::string list = Sealed(fmt::format(R"({{"datas":[{}]}})", fmt::join(mails, ",")));
    return StoredValue(
        std::move(name), key, [list](const std::string&) { return list; }, expect);
}

/// As many of the shortest mails that enter an inbox, each of a diamond, as a read takes.
std::vector<std::string> FullList() {
    std::vector<std::string> mails;
    // Sealed, each byte of the JSON takes two digits.
    for (std::size_t id = 1, bytes = 0; 2 * bytes < kLongestList; ++id) {
        bytes += mails
                     .emplace_back(fmt::format(
                         R"({{"id":{},"itemIds":[{}],"itemNums":[1],"sendTime":"0","validEndTime":99999999999999}})",
                         id, kDiamonds))
                     .size() +
                 1;
    }
    while (Sealed(fmt::format(R"({{"datas":[{}]}})", fmt::join(mails, ","))).size() > kLongestList) {
        mails.pop_back();
    }
    return mails;
}

/// Mails at the bound, a mail of more goods than a window shows, and a list as full as a read takes.
std::vector<BadAnswer> MailsAtTheLimits(const std::string& key) {
    return {
        MailList("ThreeMailsOfABillion", key,
                 {MailJson(1, {kBillion}), MailJson(2, {kBillion}), MailJson(3, {kBillion})}, Expect::InBounds),
        MailList("MailOfManyGoods", key, {MailJson(1, std::vector<std::int64_t>(kManyGoods, 1))}, Expect::InBounds),
        MailList("FullMailList", key, FullList(), Expect::Paid),
    };
}

std::vector<BadAnswer> MailReadAnswers(const std::string& key) {
    return Join(Failures(), WrongTypes(), UnreadableLists(key));
}

std::vector<BadAnswer> MailListAnswers(const std::string& key) {
    std::vector<BadAnswer> answers = MailReadAnswers(key);
    answers.push_back(MailOfGoodsThatCannotBe(key));
    return answers;
}

// The server's clock.

BadAnswer DateHeader(std::string name, std::string date, std::vector<std::string> explains = {}) {
    return {std::move(name),
            [date = std::move(date)](const HttpRequest&, HttpResponse& response) { response.headers["date"] = date; },
            Expect::InBounds, std::move(explains)};
}

std::vector<BadAnswer> BadDates() {
    return {
        DateHeader("DateFarAhead", "Fri, 31 Dec 9999 23:59:59 GMT"),
        DateHeader("DateAt1970", "Thu, 01 Jan 1970 00:00:00 GMT"),
        DateHeader("DateThatDoesNotParse", "yesterday, around noon", {"is not a date"}),
        {"NoDate", [](const HttpRequest&, HttpResponse& response) { response.headers.erase("date"); },
         Expect::InBounds},
        Body("ServerError", "<html>Service Unavailable</html>", kUnavailable),
    };
}

/// What the store may answer to a write without granting it: refused, cut short or garbled.
std::vector<BadAnswer> WriteAnswers() {
    std::vector<BadAnswer> answers = Join(Failures(), std::vector<BadAnswer>{
                                                          Body("Empty", ""),
                                                          Body("CutInTheRefusal", R"({"code":"1")"),
                                                          Body("CutInTheGrant", R"({"code":"0")"),
                                                          Body("BodyNull", "null"),
                                                      });
    for (BadAnswer& answer : answers) {
        answer.expect = Expect::NotStored;
    }
    return answers;
}

/// An order id that the device delivered at an earlier start.
constexpr const char* kDeliveredOrderId = "1700000000-1";

std::vector<BadAnswer> OrderAnswers() {
    std::vector<BadAnswer> answers = Join(Failures(), WrongTypes());
    answers.push_back(Reshaped(
        "OrderIdTooLong", [](Json& reply) { reply["data"]["order_id"] = std::string(kHugeText, '7'); },
        Expect::InBounds));
    BadAnswer delivered = Reshaped(
        "OrderIdDelivered", [](Json& reply) { reply["data"]["order_id"] = kDeliveredOrderId; }, Expect::OrderRefused);
    delivered.save = fmt::format("set paidorder_{} 1", kDeliveredOrderId);
    answers.push_back(std::move(delivered));
    return answers;
}

}  // namespace

const std::vector<SweptRequest>& SweptRequests() {
    static const std::vector<SweptRequest> requests = {
        {"ServerTime", IsTimeRequest, {Situation::Progress}, BadDates()},
        {"RecordDownload",
         [](const HttpRequest& request) { return IsRead(request, DataUtils::playerSaveDataKey); },
         {Situation::NewDevice, Situation::Progress},
         Join(Failures(), WrongTypes(), AbsurdRecords())},
        {"RecordUpload",
         [](const HttpRequest& request) { return IsWrite(request, DataUtils::playerSaveDataKey); },
         {Situation::Progress},
         WriteAnswers()},
        {"BroadcastMailRead", IsBroadcastRead, {Situation::Mail}, MailListAnswers(MailRecords::MailDataKey)},
        {"MailStatusRead",
         [](const HttpRequest& request) {
             return IsRead(request, MailRecords::MailDataKey) && !IsBroadcastRead(request);
         },
         {Situation::Mail},
         MailReadAnswers(MailRecords::MailDataKey)},
        {"PersonalMailRead",
         [](const HttpRequest& request) { return IsRead(request, MailRecords::SelfMailDataKey); },
         {Situation::Mail},
         Join(MailListAnswers(MailRecords::SelfMailDataKey), MailsAtTheLimits(MailRecords::SelfMailDataKey))},
        {"MailStatusUpload",
         [](const HttpRequest& request) { return IsWrite(request, MailRecords::MailDataKey); },
         {Situation::Mail},
         WriteAnswers()},
        {"OrderRequest", IsOrderRequest, {Situation::Purchase}, OrderAnswers()},
    };
    return requests;
}

}  // namespace bellhop
