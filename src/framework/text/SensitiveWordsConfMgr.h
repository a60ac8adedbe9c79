#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A row of the table "shield".
struct SensitiveWordsConf {
    std::string word;

    void SetProperty(TableRow& row) { row.Read(word); }
    const std::string& Key() const { return word; }
};

/// The words that a player's name must not contain.
class SensitiveWordsConfMgr : public TableManager<SensitiveWordsConf, SensitiveWordsConfMgr> {
public:
    std::string_view TableName() const override { return "shield"; }

    /// Letter case counts.
    bool HasSensitiveWords(std::string_view text) const {
        return std::ranges::any_of(
            rows_, [text](const SensitiveWordsConf& row) { return text.find(row.word) != std::string_view::npos; });
    }
};

}  // namespace bellhop
