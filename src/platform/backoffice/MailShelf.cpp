/*
 * Reads a list of mail from the cloud store, keeps the decoded copy and writes changed lists back.
 * An empty list_ means that nothing has been read: Read clears it before asking, and Write refuses
 * while it is empty. Both use the account and key of the last Read.
 */
#include "platform/backoffice/MailShelf.h"

#include "framework/core/ZLogger.h"
#include "framework/save/ServerBackData.h"
#include "platform/cloud/HttpUtils.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void MailShelf::Read(std::string account, std::string key, Action done) {
    Forget();
    account_ = std::move(account);
    key_ = std::move(key);
    const auto answered = [this, done = std::move(done)](bool ok, const std::string& body) {
        WindowMgr::Instance().SetClickStatus(true);
        // A refused answer leaves list_ empty, yet done still runs, so the caller has to ask
        // ListOf.
        if (const auto reply = ServerBackData::Granted(ok, body, key_)) {
            list_ = MailRecords::DecodeMails(reply->data.value_or(""));
        }
        if (list_ && list_->empty()) {
            ZLogger::LogWarning("没有获取到任何系统邮件");
        }
        done();
    };
    WindowMgr::Instance().SetClickStatus(false);
    HttpUtils::Instance().GetData(account_, key_, {this, answered});
}

void MailShelf::Forget() {
    list_.reset();
}

// The pointer leads into the shelf and ends with the next Read or Forget.
const MailDataList* MailShelf::ListOf(const std::string& account) const {
    return list_ && account == account_ ? &*list_ : nullptr;
}

void MailShelf::Write(MailDataList changed, Callback<bool> done) {
    const std::optional<std::string> stored = list_ ? MailRecords::Encode(changed) : std::nullopt;
    if (!stored) {
        done(false);
        return;
    }
    const auto answered = [this, changed = std::move(changed), done = std::move(done)](bool ok) {
        WindowMgr::Instance().SetClickStatus(true);
        if (ok) {
            // Replaced only now, so a failed write keeps the list last known to be stored.
            list_ = changed;
        }
        done(ok);
    };
    WindowMgr::Instance().SetClickStatus(false);
    HttpUtils::Instance().SaveData(account_, key_, *stored, {this, answered});
}

}  // namespace bellhop
