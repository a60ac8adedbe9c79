#pragma once

#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A redemption code and the reward pack that it grants: a row of the table "giftCode".
struct GiftCodeConf {
    void SetProperty(TableRow& row) { row.Read(id, giftId); }

    std::string id;
    std::string giftId;
};

/// The redemption codes.
class GiftCodeConfMgr : public TableManager<GiftCodeConf, GiftCodeConfMgr> {
public:
    std::string_view TableName() const override { return "giftCode"; }
};

}  // namespace bellhop
