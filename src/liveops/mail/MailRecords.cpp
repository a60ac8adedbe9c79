/*
 * Turns lists of mails and of player statuses into encrypted JSON and back. Both directions walk
 * the same field visitors, so each key stands in one place for reading and writing. Decoding is
 * strict: one entry with a value that its field cannot hold makes the whole list nothing, while an
 * absent field keeps its default. The cipher key is taken from the start configs at each call, so
 * they must hold it by then.
 */
#include "liveops/mail/MailRecords.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/data/JsonFields.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "platform/cloud/AESEncryption.h"

namespace bellhop::MailRecords {
namespace {

using JsonFields::Json;

/// Calls `visit` with the name and the member of every field, in the order in which they are written.
template <class Mail, class Visit>
requires std::is_same_v<std::remove_const_t<Mail>, MailData>
void ForEachField(Mail& mail, const Visit& visit) {
    // These names are the keys of the stored JSON. If one changes, values stored earlier lose that
    // field without an error, as Read accepts a missing key.
    visit("id", mail.id);
    visit("name", mail.name);
    visit("des", mail.des);
    visit("itemIds", mail.itemIds);
    visit("itemNums", mail.itemNums);
    visit("storeid", mail.storeid);
    visit("validStartTime", mail.validStartTime);
    visit("validEndTime", mail.validEndTime);
    visit("sendTime", mail.sendTime);
    visit("roleId", mail.roleId);
    visit("creatUserStartTime", mail.creatUserStartTime);
    visit("creatUserEndTime", mail.creatUserEndTime);
}

template <class Status, class Visit>
requires std::is_same_v<std::remove_const_t<Status>, MailStatus>
void ForEachField(Status& status, const Visit& visit) {
    visit("id", status.id);
    visit("read", status.read);
    visit("delete", status.deleted);
    visit("acceptTime", status.acceptTime);
}

/// Takes a whole number that `number` can hold; a number that its type would wrap or round is refused, as 6000000000
/// would be a count of 1705032704.
template <class Number>
bool ReadWhole(const Json& value, Number& number) {
    if (!value.is_number_integer()) {
        return false;
    }
    // The parser keeps negative and non-negative whole numbers in different types. Reading a huge
    // unsigned value as signed would wrap it before the check, so the comparison uses the type
    // that holds it.
    const bool fits = value.is_number_unsigned() ? std::in_range<Number>(value.get<std::uint64_t>())
                                                 : std::in_range<Number>(value.get<std::int64_t>());
    if (fits) {
        number = value.get<Number>();
    }
    return fits;
}

/// Takes what an entry holds under `name`, when it has it; false when it holds something that the field cannot.
template <class Field>
bool Read(const Json& entry, const char* name, Field& field) {
    const auto found = entry.find(name);
    if (found == entry.end()) {
        return true;
    }
    if constexpr (std::is_same_v<Field, std::vector<int>>) {
        field.clear();
        // Each element is appended before it is checked, so a refusal leaves a half-filled list
        // behind; DecodeList then drops all records.
        return found->is_array() && std::ranges::all_of(*found, [&field](const Json& value) {
                   return ReadWhole(value, field.emplace_back());
               });
    } else if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>) {
        return ReadWhole(*found, field);
    } else {
        // Strings and bools come here. A value of another type makes `get` throw, which DecodeList
        // catches and answers with nothing.
        field = found->template get<Field>();
        return true;
    }
}

template <class Record>
std::optional<std::vector<Record>> DecodeList(const std::string& stored) {
    std::vector<Record> records;
    if (stored.empty()) {
        return records;
    }
    const auto root =
        JsonFields::ParseObject(AESEncryption::AesDecryptor_Hex(stored, GameStartConfigs::Instance().cipherKey));
    if (!root || !root->contains("datas") || !root->at("datas").is_array()) {
        return std::nullopt;
    }
    try {
        for (const Json& entry : root->at("datas")) {
            // Looking up a key in something that is not an object finds nothing, so without this
            // check a bare number would pass as a record of defaults.
            bool held = entry.is_object();
            ForEachField(records.emplace_back(),
                         [&entry, &held](const char* name, auto& field) { held = held && Read(entry, name, field); });
            if (!held) {
                return std::nullopt;
            }
        }
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return records;
}

template <class Record>
std::optional<std::string> EncodeList(const std::vector<Record>& records) {
    // Starting as an array matters for an empty list: it would otherwise be written as null, which
    // DecodeList refuses.
    Json entries = Json::array();
    for (const Record& record : records) {
        ForEachField(record,
                     [&entry = entries.emplace_back()](const char* name, const auto& field) { entry[name] = field; });
    }
    return AESEncryption::AesEncryptor_Hex(JsonFields::Write({{"datas", entries}}),
                                           GameStartConfigs::Instance().cipherKey);
}

}  // namespace

std::string BroadcastAccount(bool testBuild) {
    return std::string(DataUtils::animatorAcount) + (testBuild ? "CS" : "");
}

std::optional<MailDataList> DecodeMails(const std::string& stored) {
    return DecodeList<MailData>(stored);
}

std::optional<MailStatusList> DecodeStatuses(const std::string& stored) {
    return DecodeList<MailStatus>(stored);
}

std::optional<std::string> Encode(const MailDataList& mails) {
    return EncodeList(mails);
}

std::optional<std::string> Encode(const MailStatusList& statuses) {
    return EncodeList(statuses);
}

// The digits run from year to second, so comparing two of these numbers compares the moments. Text
// that does not parse gives 0.
std::int64_t MomentNumber(DateTime time) {
    return ParseNumber<std::int64_t>(TimeUtils::DateTimeToString(time)).value_or(0);
}

}  // namespace bellhop::MailRecords
