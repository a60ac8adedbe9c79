/*
 * Judges whether a mail's goods can be granted, and joins repeated entries of an item into one.
 * Both tasks rest on Summed, which adds the counts in 64 bits. Refusal has to come before Merge,
 * since it needs the raw entries and the full sums, which Merge replaces with counts cut to an
 * int.
 */
#include "liveops/mail/MailGoods.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "framework/save/CloudCheck.h"
#include "level/inventory/ItemConf.h"
#include "shop/store/StoreConf.h"
#include "ui/items/DisplayItemWin.h"

namespace bellhop::MailGoods {
namespace {

using Reason = std::optional<std::string>;

using Goods = std::vector<std::pair<int, std::int64_t>>;

/// Every entry's count, each item once, in the order in which each first comes; a sum is kept in full, so that a
/// merged count can be judged. A mail may hold many thousands of entries, so each is found by its index.
Goods Summed(const MailData& mail) {
    Goods goods;
    std::unordered_map<int, std::size_t> at;
    for (std::size_t i = 0; i < std::min(mail.itemIds.size(), mail.itemNums.size()); ++i) {
        // The size is the index that a new item is about to get; a known item keeps its first.
        // Items 5, 8, 5 with counts 2, 1, 3 give 5 with 5 and 8 with 1.
        const auto [listed, added] = at.try_emplace(mail.itemIds[i], goods.size());
        if (added) {
            goods.emplace_back(mail.itemIds[i], 0);
        }
        goods[listed->second].second += mail.itemNums[i];
    }
    return goods;
}

Reason GoodRefusal(int id, std::int64_t count, DateTime now) {
    const ItemConf* item = ItemConfMgr::Instance().Find(id);
    if (!item) {
        return fmt::format("the tables know no item {}", id);
    }
    if (Reason refusal = CloudCheck::CountRefusal(count)) {
        return fmt::format("the count of item {}: {}", id, *refusal);
    }
    if (item->IsTimed()) {
        // A timed item's count is in minutes, so the moment it would run to is judged as well.
        if (Reason refusal = CloudCheck::TimeRefusal(now.AddMinutes(static_cast<double>(count)))) {
            return fmt::format("the minutes of item {}: {}", id, *refusal);
        }
    }
    return std::nullopt;
}

}  // namespace

void Merge(MailData& mail) {
    // Lists of unequal length stay as they are, for Refusal to name; summing would drop the
    // unpaired tail.
    if (mail.itemIds.size() != mail.itemNums.size()) {
        return;
    }
    const Goods goods = Summed(mail);
    mail.itemIds.clear();
    mail.itemNums.clear();
    for (const auto& [id, count] : goods) {
        mail.itemIds.push_back(id);
        // Two entries of 2,000,000,000 sum to 4,000,000,000, which is written as 2,147,483,647.
        mail.itemNums.push_back(static_cast<int>(
            std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
}

Reason Refusal(const MailData& mail, DateTime now) {
    if (mail.itemIds.size() != mail.itemNums.size()) {
        return fmt::format("it has {} items and {} counts", mail.itemIds.size(), mail.itemNums.size());
    }
    // A negative entry would hide in a sum.
    if (const auto negative = std::ranges::find_if(mail.itemNums, [](int count) { return count < 0; });
        negative != mail.itemNums.end()) {
        return fmt::format("a count of {} is below zero", *negative);
    }
    const auto goods = Summed(mail);
    // Different items are counted, not entries: three entries of one item count as one.
    if (goods.size() > DisplayItemWin::kMostItems) {
        return fmt::format("it gives {} items, more than the {} that a window shows", goods.size(),
                           DisplayItemWin::kMostItems);
    }
    for (const auto& [id, count] : goods) {
        if (Reason refusal = GoodRefusal(id, count, now)) {
            return refusal;
        }
    }
    // Zero or below means no store row, as it does when the mail is paid.
    if (mail.storeid > 0 && !StoreConfMgr::Instance().Find(mail.storeid)) {
        return fmt::format("the tables know no store row {}", mail.storeid);
    }
    return std::nullopt;
}

}  // namespace bellhop::MailGoods
