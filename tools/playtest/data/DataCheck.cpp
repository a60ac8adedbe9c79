/*
 * Runs all data checks and holds the helpers they share. A failed requirement does not throw but
 * writes to the log, so a check goes on and finds further faults; File then asks the driver for a
 * clean log, and that throws, which the tally counts as one failure.
 */
#include "playtest/data/DataCheck.h"

#include "framework/audio/SoundConf.h"
#include "framework/text/StringConfMgr.h"
#include "level/inventory/ItemConf.h"
#include "playtest/commands/Commands.h"
#include "shop/packs/GiftPackConf.h"

namespace bellhop {

void CheckData(const GameOptions& options, Tally& tally) {
    GameDriver driver(options);
    driver.LaunchBare();

    DataCheck check(driver, tally);
    for (const auto tables : {CheckFrameworkTables, CheckLevelTables, CheckActorTables, CheckHubTables, CheckGuide,
                              CheckShopTables, CheckLiveOpsTables}) {
        tables(check);
    }
    // Has to follow all the table checks, because each adds its name as it runs.
    check.RequireAllTablesChecked();
    CheckAssets(check, driver);
}

void DataCheck::File(std::string_view name, const std::function<void()>& check) {
    // Noted before the check runs, so a table that fails is not reported as unchecked too.
    checked_.emplace(name);
    // Otherwise a fault outside any row would be put down to the last row of the file before.
    row_.clear();
    tally_.Run(name, [&] {
        check();
        driver_.RequireCleanLog();
    });
}

void DataCheck::RequireAllTablesChecked() {
    for (const std::string& address : Assets::Get().WithLabel("config")) {
        // Tables are matched by file stem, "Data/car.csv" by "car", so the names given to Table
        // must equal the stems.
        if (!checked_.contains(std::filesystem::path(address).stem().string())) {
            tally_.Fail(address, "nothing checks this table");
        }
    }
}

void DataCheck::Require(bool holds, std::string_view fault) const {
    if (!holds) {
        Log::Error(row_.empty() ? std::string(fault) : fmt::format("row {}: {}", row_, fault));
    }
}

void DataCheck::RequireText(int id) const {
    Require(StringConfMgr::Instance().Find(id), fmt::format("there is no string {}", id));
}

void DataCheck::RequireTextRange(const std::vector<int>& range) const {
    if (range.empty()) {
        return;
    }
    Require(range.size() == 2 && range[0] <= range[1], "a range of strings needs its first and its last id");
    // Both ends are included: {101, 103} looks up three strings. A reversed pair is reported above
    // and looks up none.
    for (int id = range.front(); id <= range.back(); ++id) {
        RequireText(id);
    }
}

void DataCheck::RequireSprite(std::string_view address) const {
    Require(SpriteLibrary::Get().Find(address), fmt::format("there is no sprite \"{}\"", address));
}

void DataCheck::RequireSound(int id) const {
    Require(id == 0 || SoundConfMgr::Instance().Find(id), fmt::format("there is no sound {}", id));
}

void DataCheck::RequireAsset(std::string_view address) const {
    Require(Assets::Get().Exists(address), fmt::format("there is no asset \"{}\"", address));
}

void DataCheck::RequireItem(int id) const {
    Require(ItemConfMgr::Instance().Find(id), fmt::format("there is no item {}", id));
}

void DataCheck::RequirePack(std::string_view key) const {
    Require(GiftPackConfMgr::Instance().Find(key), fmt::format("there is no reward pack \"{}\"", key));
}

}  // namespace bellhop
