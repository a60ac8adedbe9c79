#pragma once

#include <string>
#include <variant>

#include "liveops/mail/MailRecords.h"

namespace bellhop {

/// Whom a mail is for, in the order of the tool's list.
enum class MailTarget { All, RoleId, CreatTime, MakeOrders };

constexpr bool IsForOnePlayer(MailTarget target) {
    return target == MailTarget::RoleId || target == MailTarget::MakeOrders;
}

/// What the operator has typed for a new mail.
struct MailForm {
    /// The mail, or what is wrong with the form.
    std::variant<MailData, std::string> Check() const;

    /// Items as they are typed: "1001,100;1002,5".
    static std::string ItemsText(const std::vector<int>& ids, const std::vector<int>& nums);
    /// Everything about a published mail, for the operator.
    static std::string Describe(const MailData& mail);

    MailTarget target = MailTarget::All;
    int storeid = 0;
    std::string mailname;
    std::string des;
    std::string item;
    std::string roleid;
    std::string creatstarttime;
    std::string createndtime;
    std::string validstarttime;
    std::string validendtime;
    std::string sendtime;
};

}  // namespace bellhop
