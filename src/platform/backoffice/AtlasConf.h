#pragma once

#include <string>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A row of the table "atlasconf", on which TestRes tries out the table reader. The game does not use it.
struct AtlasConf {
    void SetProperty(TableRow& row) { row.Read(name, dep); }
    const std::string& Key() const { return name; }

    std::string name;
    /// A sprite of that atlas.
    std::string dep;
};

class AtlasConfMgr : public TableManager<AtlasConf, AtlasConfMgr> {
public:
    std::string_view TableName() const override { return "atlasconf"; }
};

}  // namespace bellhop
