#pragma once

#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A row of the table "recepteranishine": the animation names in one of the receptionist's skeletons.
struct ReceptionistAniShineConf {
    /// The skeleton's address.
    std::string name;
    std::string idle;
    std::string walk;
    std::string doing;
    std::string hello;
    std::string lose;
    std::string win;
    std::string give;
    std::string nohave;

    const std::string& Key() const { return name; }
    void SetProperty(TableRow& row) { row.Read(name, idle, walk, doing, hello, lose, win, give, nohave); }
};

class ReceptionistAniShineConfMgr : public TableManager<ReceptionistAniShineConf, ReceptionistAniShineConfMgr> {
public:
    std::string_view TableName() const override { return "recepteranishine"; }
};

}  // namespace bellhop
