#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/time/DateTime.h"

namespace bellhop {

/// One mail, as the back office publishes it. Moments are the numbers yyyyMMddHHmmss.
struct MailData {
    std::int64_t id = 0;
    /// String ids of the title and the body.
    int name = 0;
    int des = 0;
    std::vector<int> itemIds;
    std::vector<int> itemNums;
    /// The store row whose purchase the mail re-issues, or 0.
    int storeid = 0;
    /// When the mail can enter an inbox.
    std::int64_t validStartTime = 0;
    std::int64_t validEndTime = 0;
    std::string sendTime;
    /// Empty for every player.
    std::string roleId;
    /// When the player must first have logged in; a start of 0 sets no limit.
    std::int64_t creatUserStartTime = 0;
    std::int64_t creatUserEndTime = 0;
};

/// What one player has done with one mail.
struct MailStatus {
    std::int64_t id = 0;
    /// Opened or, for a mail with items, received.
    bool read = false;
    bool deleted = false;
    /// When the mail entered the inbox.
    std::string acceptTime;
};

using MailDataList = std::vector<MailData>;
using MailStatusList = std::vector<MailStatus>;

/// Where mail is kept in the cloud store, and in what form: encrypted JSON.
namespace MailRecords {

/// The shared list under the broadcast account, and a player's statuses under their role id.
inline constexpr const char* MailDataKey = "MailData";
/// A player's own list.
inline constexpr const char* SelfMailDataKey = "SelfMailData";

/// The most mails that a player's statuses cover. A receipt encodes and uploads them all within one frame, which this
/// many keep within its budget; and the longest status takes under 90 bytes of JSON, which an upload carries encrypted
/// twice, each time as hex, so this many take under 360 KB of the store's 1 MiB.
inline constexpr std::size_t kMostMails = 1000;

/// Test builds have a broadcast account of their own, so that test mail never reaches players.
std::string BroadcastAccount(bool testBuild);

/// An empty value is an empty list; one that does not decode is nothing.
std::optional<MailDataList> DecodeMails(const std::string& stored);
std::optional<MailStatusList> DecodeStatuses(const std::string& stored);

/// Nothing when the cipher key is unusable.
std::optional<std::string> Encode(const MailDataList& mails);
std::optional<std::string> Encode(const MailStatusList& statuses);

/// A moment as the number yyyyMMddHHmmss.
std::int64_t MomentNumber(DateTime time);

}  // namespace MailRecords
}  // namespace bellhop
