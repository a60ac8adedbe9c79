#pragma once

#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"
#include "level/config/OrderType.h"

namespace bellhop {

/// A row of the table "guestanishine": one look for guests, with its animation names and its voice.
struct GuestAniShineConf {
    /// The skeleton's address.
    std::string name;
    std::string happy;
    std::string angry;
    std::string order;
    std::string sittowalk;
    std::string get;
    std::string wait1;
    std::string wait2;
    std::string wait3;
    std::string walk;
    std::string walktosit;
    std::string walkangry;
    std::string walkhappy;
    std::string sitwait1;
    std::string eat;
    int angrysound = 0;
    int happysound = 0;
    /// Reserves the look for guests who start at that kind of stop; Other leaves it to everybody else.
    OrderType targetorder = OrderType::Other;

    const std::string& Key() const { return name; }

    void SetProperty(TableRow& row) {
        row.Read(name, happy, angry, order, sittowalk, get, wait1, wait2, wait3, walk, walktosit, walkangry, walkhappy,
                 sitwait1, eat, angrysound, happysound, targetorder);
    }
};

class GuestAniShineConfMgr : public TableManager<GuestAniShineConf, GuestAniShineConfMgr> {
public:
    std::string_view TableName() const override { return "guestanishine"; }
};

}  // namespace bellhop
