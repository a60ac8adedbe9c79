#pragma once

#include "liveops/mail/MailHeading.h"
#include "liveops/mail/MailRecords.h"
#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

/// A row of the inbox; a tap opens its mail.
class MailCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
    void OnClick() override;

protected:
    void CacheComponents() override;

private:
    MailData curData_;
    MailHeading heading_;
    Node* objMask_ = nullptr;
    Node* objUnread_ = nullptr;
};

}  // namespace bellhop
