#pragma once

#include <optional>
#include <string>

#include "framework/time/DateTime.h"
#include "liveops/mail/MailRecords.h"

/// What one mail may give. Mail comes from outside, so its goods are judged as the cloud's values are.
namespace bellhop::MailGoods {

/// Entries of one item become one, in the order in which each item first comes, with the sum of their counts; a sum
/// beyond what a count holds stays at its largest, and is refused with the mail.
void Merge(MailData& mail);

/// Why the game would not give the mail's goods, in words for the log; nothing when it would. Every count is one that
/// the game may hold, every item and store row one that the tables know, every time that the goods lengthen, from
/// `now`, one that a clock can read, and the reward window shows all the goods at once.
std::optional<std::string> Refusal(const MailData& mail, DateTime now);

}  // namespace bellhop::MailGoods
