/*
 * Builds the inbox from the cloud store and pays what its mails hold. InitData starts three reads,
 * and TryBuildInbox goes on only when the broadcast mails, the player's own mails and the statuses
 * are all there. The statuses record what was accepted, read or deleted, and needUpLoad_ notes
 * changes that await an upload. Receve pays goods in a fixed order: a mark on the disk, the
 * store's answer, then the grant. A mark that outlives the game is settled by SettleReceipts when
 * the inbox is next built.
 */
#include "liveops/mail/MailCompontent.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtManager.h"
#include "framework/save/CloudCheck.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/ServerBackData.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "level/inventory/ItemComponent.h"
#include "liveops/mail/MailGoods.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/cloud/HttpUtils.h"
#include "platform/sdk/SDKMgr.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/popups/UIUtils.h"
#include "ui/reddot/RedPointCompontents.h"

namespace bellhop {

namespace Text {
constexpr int MailAlreadyReceived = 10889;
constexpr int MailNotReceived = 10890;
constexpr int MailToday = 10891;
constexpr int MailDeleted = 10892;
constexpr int MailWaitingForServer = 70021;
}  // namespace Text

namespace {

constexpr int kDaysKept = 7;

/// Reads one value; `arrived` hears only of a granted reply that carries it. The statuses are written back, and the
/// lists decide which mail pays, so a refused read is never taken for an empty one.
void ReadStored(const std::string& account, const std::string& key, Callback<const std::string&> arrived) {
    const auto answered = [key, arrived = std::move(arrived)](bool ok, const std::string& body) {
        if (const auto reply = ServerBackData::Granted(ok, body, key); reply && reply->data) {
            arrived(*reply->data);
        }
    };
    HttpUtils::Instance().GetData(account, key, {kUnowned, answered});
}

MailDataList MailsOrNone(const std::string& stored) {
    std::optional<MailDataList> mails = MailRecords::DecodeMails(stored);
    if (!mails) {
        Log::Warning("A list of mail in the cloud store is malformed; it is taken as empty.");
    }
    // An empty list still counts as arrived, so the other list can fill the inbox.
    return mails.value_or(MailDataList());
}

// The answer depends on the current time, so Receve asks again although Admit has asked before.
bool CanBeGranted(const MailData& mail) {
    const std::optional<std::string> refusal = MailGoods::Refusal(mail, TimeUtils::GetCurrentTime());
    if (refusal) {
        Log::Warning(fmt::format("Mail {} is refused: {}", mail.id, *refusal));
    }
    return !refusal;
}

bool IsAddressedToThisPlayer(const MailData& mail) {
    // A mail without a role is for everyone.
    return mail.roleId.empty() || mail.roleId == PlayerBaseData::Instance().RoleId();
}

void Grant(const MailData& mail) {
    // A mail with a store row is paid as a purchase, and its item lists are not added here.
    if (mail.storeid > 0) {
        SDKMgr::Instance().OnPayBack(true, mail.storeid, 1, false, "");
        return;
    }
    ItemComponent::Instance().AddItems(mail.itemIds, mail.itemNums);
    DataCollectMgr::Instance().CollectResourceGet(mail.itemIds, mail.itemNums, "邮件", "邮件");
}

/// What follows "mailreceiving_" in the mark of a receipt: the mail and the account whose statuses hear of it. Another
/// account on the device, whose statuses know nothing of that receipt, must neither pay nor forget it.
std::string ReceivingMark(std::int64_t id) {
    return fmt::format("{}_{}", id, HttpUtils::OpenId(PlayerBaseData::Instance().RoleId()));
}

/// The mark of a build whose marks named no account; it is settled for whoever logs in, as it was then.
std::string AnyonesReceivingMark(std::int64_t id) {
    return std::to_string(id);
}

bool IsMarked(const std::string& mark) {
    return DataUtils::HasKey(PlayerPrefsKey::MailReceiving, mark);
}

void Unmark(const std::string& mark) {
    DataUtils::DelayKey(PlayerPrefsKey::FormatSaveDataKey(PlayerPrefsKey::MailReceiving.key, mark));
}

/// The mark is on the disk before the store hears of the receipt, and leaves it with the goods' arrival.
bool MarkReceiving(std::int64_t id) {
    DataUtils::SaveData(PlayerPrefsKey::MailReceiving, ReceivingMark(id), 1);
    return Preferences::Commit();
}

void UnmarkReceiving(std::int64_t id) {
    Unmark(ReceivingMark(id));
}

// Both windows include their ends. A creation window that starts at zero or below sets no limit;
// under any other, a player whose first login is unknown counts as 0 and is turned away.
bool IsMeantForThisPlayer(const MailData& mail, std::int64_t now) {
    const std::int64_t firstLogin =
        ParseNumber<std::int64_t>(DataUtils::GetStringData(PlayerPrefsKey::FirstLoginTime)).value_or(0);
    return mail.validStartTime <= now && now <= mail.validEndTime &&
           (mail.creatUserStartTime <= 0 ||
            (mail.creatUserStartTime <= firstLogin && firstLogin <= mail.creatUserEndTime));
}

}  // namespace

void MailCompontent::InitData() {
    const std::string& roleId = PlayerBaseData::Instance().RoleId();
    // The reference is to a member of this object, so it still holds when the reply comes after
    // InitData has returned.
    const auto keepIn = [this](std::optional<MailDataList>& list) -> Callback<const std::string&> {
        return {this, [this, &list](const std::string& stored) {
                    list = MailsOrNone(stored);
                    TryBuildInbox();
                }};
    };
    const auto keepStatuses = [this](const std::string& stored) {
        // Statuses that do not decode must not be taken as none: every mail would pay again.
        selfMailStatus_ = MailRecords::DecodeStatuses(stored);
        if (!selfMailStatus_) {
            Log::Warning("The mail statuses in the cloud store are malformed; the inbox stays empty.");
        }
        TryBuildInbox();
    };
    ReadStored(MailRecords::BroadcastAccount(GameStartConfigs::Instance().IsTrial()), MailRecords::MailDataKey,
               keepIn(serverDatas_));
    // The same key holds mails under the broadcast account and statuses under the player's own.
    ReadStored(roleId, MailRecords::MailDataKey, {this, keepStatuses});
    ReadStored(roleId, MailRecords::SelfMailDataKey, keepIn(selfMailDatas_));
}

void MailCompontent::TryBuildInbox() {
    // The replies may come in any order; whichever is last gets past this check and builds the
    // inbox.
    if (!serverDatas_ || !selfMailDatas_ || !selfMailStatus_) {
        return;
    }
    // The order matters. Receipts are found by walking the statuses, so forgetting one first would
    // leave its mark on the disk. Forgetting also makes room before Admit counts the statuses, and
    // the times must be mended before Admit reads them for expiry.
    SettleReceipts();
    ForgetUnlisted();
    MendAcceptTimes();
    // Statuses know a mail by its id alone, so only the first mail of an id can be received.
    std::unordered_set<std::int64_t> claimed;
    std::size_t leftOut = 0;
    // Broadcast mails come first, so they win a shared id. FindMail searches in the same order and
    // thus finds the same mail.
    for (MailDataList* list : {&*serverDatas_, &*selfMailDatas_}) {
        for (MailData& mail : *list) {
            if (!IsAddressedToThisPlayer(mail)) {
                continue;
            }
            if (!claimed.insert(mail.id).second) {
                Log::Warning(fmt::format("A second mail has the id {}; only the first is shown", mail.id));
            } else if (Admit(mail, leftOut)) {
                // Inserting in front turns the order round: mails 1, 2 and 3 become 3, 2, 1. If 2
                // is read, the partition below makes that 3, 1, 2.
                acceptMail_.insert(acceptMail_.begin(), mail);
            }
        }
    }
    if (leftOut > 0) {
        Log::Warning(
            fmt::format("{} mails are left out, as the statuses cover at most {}", leftOut, MailRecords::kMostMails));
    }
    std::ranges::stable_partition(acceptMail_, [this](const MailData& mail) { return !IsRead(mail); });
    UpLoadMailStatus();
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::Mail);
}

bool MailCompontent::Admit(MailData& mail, std::size_t& leftOut) {
    const DateTime now = TimeUtils::GetCurrentTime();
    const std::int64_t moment = MailRecords::MomentNumber(now);
    const std::optional<std::int64_t> sent = ParseNumber<std::int64_t>(mail.sendTime);
    // A mail turned away here gets no status, so the next build judges it afresh.
    if (!sent || *sent > moment || !CanBeGranted(mail)) {
        return false;
    }
    // Merging comes after the judgement, which needs the separate entries.
    MailGoods::Merge(mail);
    if (MailStatus* status = FindStatus(mail.id)) {
        // Read or not, a mail accepted seven days and one second ago expires, while one of exactly
        // seven days stays.
        if (!status->deleted && now - TimeUtils::StringToDateTime(status->acceptTime) > kDaysKept * kSecondsPerDay) {
            // The status is flagged and not erased; without it, a mail still listed would be taken
            // as new and could pay again.
            status->deleted = needUpLoad_ = true;
        }
        return !status->deleted;
    }
    // Only a mail without a status is tested, so one already accepted stays after its window has
    // closed.
    if (!IsMeantForThisPlayer(mail, moment)) {
        return false;
    }
    if (selfMailStatus_->size() >= MailRecords::kMostMails) {
        ++leftOut;
        return false;
    }
    selfMailStatus_->push_back({.id = mail.id, .acceptTime = TimeUtils::DateTimeToString(now)});
    needUpLoad_ = true;
    return true;
}

void MailCompontent::SettleReceipts() {
    for (const MailStatus& status : *selfMailStatus_) {
        const std::string own = ReceivingMark(status.id);
        const std::string anyones = AnyonesReceivingMark(status.id);
        if (!IsMarked(own) && !IsMarked(anyones)) {
            continue;
        }
        // Read in the store, the mail was received there; unread, the store never heard of it and it can be received.
        if (const MailData* mail = FindMail(status.id); status.read && mail && CanBeGranted(*mail)) {
            MailData merged = *mail;
            MailGoods::Merge(merged);
            Grant(merged);
        } else if (status.read) {
            Log::Warning(fmt::format("Mail {} was received but is no longer published; its goods are lost", status.id));
        }
        // For an unread mail, clearing the marks is all that is done; the player can receive it
        // again.
        Unmark(own);
        Unmark(anyones);
    }
}

void MailCompontent::ForgetUnlisted() {
    std::unordered_set<std::int64_t> listed;
    for (const MailDataList* list : {&*serverDatas_, &*selfMailDatas_}) {
        for (const MailData& mail : *list) {
            listed.insert(mail.id);
        }
    }
    // With mails 3 and 5 listed, a status for 7 goes. Without a loss no upload is asked for.
    const std::size_t forgotten =
        std::erase_if(*selfMailStatus_, [&listed](const MailStatus& status) { return !listed.contains(status.id); });
    needUpLoad_ = needUpLoad_ || forgotten > 0;
}

void MailCompontent::MendAcceptTimes() {
    for (MailStatus& status : *selfMailStatus_) {
        const std::optional<DateTime> accepted = TimeUtils::TryParse(status.acceptTime);
        if (!accepted || CloudCheck::TimeRefusal(*accepted)) {
            Log::Warning(
                fmt::format("Mail {} was accepted at no time that a clock reads; it is taken as now", status.id));
            status.acceptTime = TimeUtils::GetCurTimeForString();
            needUpLoad_ = true;
        }
    }
}

// The pointer leads into one of the two lists and holds only as long as that list is unchanged.
const MailData* MailCompontent::FindMail(std::int64_t id) const {
    for (const MailDataList* list : {&*serverDatas_, &*selfMailDatas_}) {
        const auto found = std::ranges::find_if(
            *list, [id](const MailData& mail) { return mail.id == id && IsAddressedToThisPlayer(mail); });
        if (found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

// Null for an unknown mail and also before the statuses have arrived, so IsRead then answers
// false.
const MailStatus* MailCompontent::GetMailStatus(std::int64_t id) const {
    if (!selfMailStatus_) {
        return nullptr;
    }
    const auto found = std::ranges::find(*selfMailStatus_, id, &MailStatus::id);
    return found == selfMailStatus_->end() ? nullptr : &*found;
}

MailStatus* MailCompontent::FindStatus(std::int64_t id) {
    // The cast is sound because this method is not const, and so neither is the list it reaches.
    // The pointer must not be kept while statuses are added or erased.
    return const_cast<MailStatus*>(GetMailStatus(id));
}

bool MailCompontent::IsRead(const MailData& mail) const {
    const MailStatus* status = GetMailStatus(mail.id);
    return status && status->read;
}

bool MailCompontent::RedPoint() const {
    // An empty inbox counts as all read and shows no red point.
    return !std::ranges::all_of(acceptMail_, [this](const MailData& mail) { return IsRead(mail); });
}

void MailCompontent::Receve(const MailData& mail) {
    MailStatus* status = FindStatus(mail.id);
    if (!status) {
        return;
    }
    // With no items there is nothing to pay, so the mail needs neither a mark nor the store's
    // answer; its status goes with a later upload.
    if (mail.itemIds.empty()) {
        status->read = needUpLoad_ = true;
        FileAsRead(mail);
    } else if (status->read) {
        UIUtils::ShowPopAlert(Text::MailAlreadyReceived);
    } else if (!CanBeGranted(mail) || !MarkReceiving(mail.id)) {
        UnmarkReceiving(mail.id);
        UIUtils::ShowPopAlert(Text::MailNotReceived);
    } else {
        // Set before the upload, which has to carry it. It also turns away a second tap while the
        // answer is awaited.
        status->read = true;
        UIUtils::ShowNetConect(Text::MailWaitingForServer);
        // The mail is captured by value, since the caller's may be gone when the store answers.
        StoreStatuses({this, [this, mail](bool stored) { OnRecevedResult(mail, stored); }});
    }
}

void MailCompontent::OnRecevedResult(const MailData& mail, bool stored) {
    UIUtils::HideNetConect();
    // After a write that only seemed to fail, the store would keep the mail as received; the next upload undoes that,
    // and until then the mark stays, so that a game that dies first pays the mail at its next start.
    needUpLoad_ = !stored;
    if (!stored) {
        // Looked up again, because the statuses may have changed during the wait.
        if (MailStatus* status = FindStatus(mail.id)) {
            status->read = false;
        }
        UIUtils::ShowPopAlert(Text::MailNotReceived);
        return;
    }
    UnmarkReceiving(mail.id);
    Grant(mail);
    // Goods paid through a store row are not shown from here.
    if (mail.storeid <= 0) {
        DisplayItemWin::Open(mail.itemIds, mail.itemNums);
    }
    FileAsRead(mail);
}

void MailCompontent::FileAsRead(const MailData& mail) {
    // The mail moves to the end and the others keep their order: receiving 3 in 3, 1, 2 gives 1,
    // 2, 3. The event follows, so listeners already see the new order.
    std::ranges::stable_partition(acceptMail_, [id = mail.id](const MailData& other) { return other.id != id; });
    EvtManager::Instance().DispatchEvent(EvtName::OnRecevedMail);
}

void MailCompontent::Del(const MailData& mail) {
    MailStatus* status = FindStatus(mail.id);
    if (status && !status->deleted) {
        status->deleted = needUpLoad_ = true;
        // The id is captured by value, so the test does not depend on the entry being erased.
        std::erase_if(acceptMail_, [id = mail.id](const MailData& other) { return other.id == id; });
        UIUtils::ShowPopAlert(Text::MailDeleted);
    }
}

void MailCompontent::UpLoadMailStatus() {
    // The flag is cleared before sending, so a failed save can set it again.
    if (std::exchange(needUpLoad_, false)) {
        StoreStatuses({});
    }
}

void MailCompontent::ClearStatus() {
    // An empty list, not an absent one, which StoreStatuses would refuse to send.
    selfMailStatus_.emplace();
    acceptMail_.clear();
    StoreStatuses({});
}

void MailCompontent::StoreStatuses(const Callback<bool>& done) {
    const std::optional<std::string> stored = selfMailStatus_ ? MailRecords::Encode(*selfMailStatus_) : std::nullopt;
    // Statuses that were never read are not sent, so they cannot overwrite what the store holds.
    if (!stored) {
        done(false);
        return;
    }
    // Each upload carries every status, so what a failed one was to store goes with the next.
    const auto answered = [this, done](bool ok) {
        needUpLoad_ = needUpLoad_ || !ok;
        done(ok);
    };
    HttpUtils::Instance().SaveData(MailRecords::MailDataKey, *stored, {this, answered});
}

std::string MailCompontent::GetDateDes(const std::string& time) {
    const DateTime date = TimeUtils::StringToDateTime(time);
    return TimeUtils::IsToday(date) ? StringConfMgr::GetLanguage(Text::MailToday)
                                    : fmt::format("{}-{}", date.Month(), date.Day());
}

std::string MailCompontent::DateOf(const MailData& mail) const {
    const MailStatus* status = GetMailStatus(mail.id);
    return GetDateDes(status ? status->acceptTime : "");
}

}  // namespace bellhop
