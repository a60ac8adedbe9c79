#pragma once

#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A row of the table "waiteranishine": the animation names in one of the waiter's skeletons.
struct WaiterAniShineConf {
    /// The skeleton's address.
    std::string name;
    std::string walk;
    std::string run;
    std::string doing;
    std::string quickdoing;
    std::string win;
    std::string lose;
    std::string handl;
    std::string handr;
    std::string nohave;
    std::string idle;
    std::string idle2;
    std::string idle3;
    std::string idle4;

    const std::string& Key() const { return name; }

    void SetProperty(TableRow& row) {
        row.Read(name, walk, run, doing, quickdoing, win, lose, handl, handr, nohave, idle, idle2, idle3, idle4);
    }
};

class WaiterAniShineConfMgr : public TableManager<WaiterAniShineConf, WaiterAniShineConfMgr> {
public:
    std::string_view TableName() const override { return "waiteranishine"; }
};

}  // namespace bellhop
