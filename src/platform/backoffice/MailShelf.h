#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "liveops/mail/MailRecords.h"

namespace bellhop {

/// One list of mail in the cloud store. It can be written only after it has been read successfully, and only back to
/// where it came from, so no mail is ever stored over. Touches are blocked while the store is being asked.
class MailShelf : public Tracked {
public:
    /// Forgets what it held, and reads the list under that account and key.
    void Read(std::string account, std::string key, Action done);
    void Forget();

    /// The list, if it has been read from that account.
    const MailDataList* ListOf(const std::string& account) const;

    /// Replaces the list that has been read; `done` hears whether the store took it.
    void Write(MailDataList changed, Callback<bool> done);

private:
    std::string account_;
    std::string key_;
    std::optional<MailDataList> list_;
};

}  // namespace bellhop
