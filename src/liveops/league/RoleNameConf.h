#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A pool of names: a row of the table "rolename".
struct RoleNameConf {
    void SetProperty(TableRow& row) { row.Read(id, xingming); }

    std::string id;
    std::vector<std::string> xingming;
};

/// The names of the league's robots.
class RoleNameConfMgr : public TableManager<RoleNameConf, RoleNameConfMgr> {
public:
    std::string_view TableName() const override { return "rolename"; }

    /// Draws `count` different names other than `excluded`; fewer when the pool runs out.
    std::vector<std::string> RandomNames(int count, std::string_view excluded) const;
    /// Draws a name that is not among `taken`; empty when none is left.
    std::string RandomName(const std::vector<std::string>& taken = {}) const;

private:
    std::vector<std::string> Pool() const;
};

}  // namespace bellhop
