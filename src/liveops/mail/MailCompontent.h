#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"
#include "liveops/mail/MailRecords.h"

namespace bellhop {

/// The player's inbox. Mail and what the player has done with it live in the cloud store and are read once a run.
class MailCompontent : public Singleton<MailCompontent> {
public:
    /// Starts the three reads; the inbox stays empty unless all of them succeed.
    void InitData();

    /// Unread mail first.
    const MailDataList& acceptMail() const { return acceptMail_; }
    const MailStatus* GetMailStatus(std::int64_t id) const;
    bool IsRead(const MailData& mail) const;
    bool RedPoint() const;

    /// Marks a mail as read. Its items are granted only once the store knows that, so they are never granted twice;
    /// a receipt that the store heard of before the game died is paid at the next start.
    void Receve(const MailData& mail);
    void Del(const MailData& mail);

    /// Stores the statuses if they have changed.
    void UpLoadMailStatus();
    /// Forgets every status and empties the inbox; for maintenance.
    void ClearStatus();

    /// "Today", or the month and the day.
    static std::string GetDateDes(const std::string& time);
    /// The same for the day on which a mail of the inbox arrived.
    std::string DateOf(const MailData& mail) const;

private:
    MailStatus* FindStatus(std::int64_t id);
    void TryBuildInbox();
    /// Whether the mail belongs in the inbox. A new one gets its status here, unless the statuses are full, when it
    /// counts as left out; an old one expires. Its goods are judged and merged.
    bool Admit(MailData& mail, std::size_t& leftOut);
    /// Forgets the statuses of mails that no list holds any more, so that they cannot outgrow an upload.
    void ForgetUnlisted();
    /// Takes a status accepted at no time that a clock reads as accepted now: such a time would keep its mail for ever,
    /// and could make the statuses longer than an upload.
    void MendAcceptTimes();
    void StoreStatuses(const Callback<bool>& done);
    void OnRecevedResult(const MailData& mail, bool stored);
    /// Settles the receipts that were under way when the game last ended, once the statuses are known.
    void SettleReceipts();
    const MailData* FindMail(std::int64_t id) const;
    void FileAsRead(const MailData& mail);

    std::optional<MailDataList> serverDatas_;
    std::optional<MailDataList> selfMailDatas_;
    std::optional<MailStatusList> selfMailStatus_;
    MailDataList acceptMail_;
    bool needUpLoad_ = false;
};

}  // namespace bellhop
