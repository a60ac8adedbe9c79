#pragma once

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"
#include "playtest/commands/Tally.h"
#include "playtest/driver/GameDriver.h"

namespace bellhop {

struct HotelsConf;

/// Loads content with the real loaders and follows its references. A fault is an error in the log; each file passes or
/// fails as a whole.
class DataCheck {
public:
    DataCheck(GameDriver& driver, Tally& tally) : driver_(driver), tally_(tally) {}

    /// Checks one file; everything that `check` logs or throws is held against it.
    void File(std::string_view name, const std::function<void()>& check);

    /// Loads the table of a manager, looks for repeated keys, and runs `checkRow` on every row.
    template <class Manager, class CheckRow>
    void Table(std::string_view name, const CheckRow& checkRow) {
        File(name, [&] {
            const Manager& manager = Manager::Instance();
            Require(!manager.GetAllModel().empty(), "the table is empty");
            for (const auto& row : manager.GetAllModel()) {
                const auto key = detail::RowKey(row);
                SetRow(fmt::to_string(key));
                Require(manager.Find(key) == &row, "the key is used twice");
                checkRow(row);
            }
        });
    }

    template <class Manager>
    void Table(std::string_view name) {
        Table<Manager>(name, [](const auto&) {});
    }

    /// Names the row that the following faults belong to.
    void SetRow(std::string row) { row_ = std::move(row); }

    void Require(bool holds, std::string_view fault) const;
    void RequireText(int id) const;
    /// The first and the last id of a run of strings; an empty list is allowed.
    void RequireTextRange(const std::vector<int>& range) const;
    void RequireSprite(std::string_view address) const;
    /// Id 0, which plays nothing, is allowed.
    void RequireSound(int id) const;
    void RequireAsset(std::string_view address) const;
    void RequireItem(int id) const;
    void RequirePack(std::string_view key) const;

    /// Fails every table that no check has named.
    void RequireAllTablesChecked();

private:
    GameDriver& driver_;
    Tally& tally_;
    std::set<std::string, std::less<>> checked_;
    std::string row_;
};

/// The highest level that an installation can ever have.
int TopLevel(int id);

// The checks of each area.
void CheckAssets(DataCheck& check, GameDriver& driver);
void CheckFrameworkTables(DataCheck& check);
void CheckLevelTables(DataCheck& check);
void CheckHotelTables(DataCheck& check, const HotelsConf& conf);
void CheckHotelScene(DataCheck& check, int hotel);
void CheckActorTables(DataCheck& check);
void CheckHubTables(DataCheck& check);
void CheckGuide(DataCheck& check);
void CheckShopTables(DataCheck& check);
void CheckLiveOpsTables(DataCheck& check);

}  // namespace bellhop
