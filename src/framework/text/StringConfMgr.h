#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A row of the table "string".
struct StringConf {
    int id = 0;
    std::string chinese;

    void SetProperty(TableRow& row);
};

/// The texts that the player reads, by id.
class StringConfMgr : public TableManager<StringConf, StringConfMgr> {
public:
    std::string_view TableName() const override { return "string"; }

    /// Empty when the id has no row.
    static std::string GetLanguage(int id);

    /// With {0}, {1} ... replaced. A text that asks for more than it is given logs an error and stays as it is.
    template <class First, class... Rest>
    static std::string GetLanguage(int id, const First& first, const Rest&... rest) {
        return Fill(id, fmt::make_format_args(first, rest...));
    }

private:
    static std::string Fill(int id, fmt::format_args args);
};

}  // namespace bellhop
