/*
 * Puts one mail's title, date and items into three widgets, which the owner must have assigned
 * before Show is called.
 */
#include "liveops/mail/MailHeading.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/inventory/ItemConf.h"
#include "liveops/mail/MailCompontent.h"
#include "ui/items/BaseItem.h"

namespace bellhop {

int MailHeading::Show(const MailData& mail) const {
    const MailCompontent& inbox = MailCompontent::Instance();
    txtTop->SetText(StringConfMgr::GetLanguage(mail.name));
    txtTime->SetText(inbox.DateOf(mail));

    // Mail comes from outside, so it may name items that this version does not have.
    std::vector<int> ids;
    std::vector<int> nums;
    // The two lists are paired by index up to the end of the shorter one, so three ids with two
    // counts show two items at most.
    for (std::size_t i = 0; i < std::min(mail.itemIds.size(), mail.itemNums.size()); ++i) {
        if (ItemConfMgr::Instance().Find(mail.itemIds[i])) {
            ids.push_back(mail.itemIds[i]);
            nums.push_back(mail.itemNums[i]);
        }
    }
    BaseItem::FillRow(*objItems, ids, nums);
    for (BaseItem* item : objItems->GetAllBelow<BaseItem>()) {
        item->SetComplete(inbox.IsRead(mail));
    }
    return static_cast<int>(ids.size());
}

}  // namespace bellhop
