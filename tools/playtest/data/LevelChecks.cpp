/*
 * Checks the tables for items, boosters and hotels, and then runs the separate checks of each
 * hotel. Rows are tested for their own shape and for the sprites, texts, items and packs they
 * refer to. The hotel list is walked a second time after its table, so each hotel's own tables and
 * scene come after all chapter rows.
 */
#include "engine/core/Strings.h"
#include "hub/chapter/ChapterWin.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/LevelItemConf.h"
#include "playtest/data/DataCheck.h"

namespace bellhop {

namespace {

void CheckChapterRow(const DataCheck& check, const HotelsConf& row) {
    check.Require(!row.hotelName.empty(), "needs a name");
    check.Require(row.speed.size() == 4 && row.scale.size() == 2, "needs four speeds and two scales");
    check.RequireSprite(row.icon);
    if (!row.spurIcon.empty()) {
        check.RequireSprite(row.spurIcon);
    }
    // One background and one overlay serve a whole page, so just the first hotel of each page is
    // asked for them.
    if ((row.id - HotelIds::FirstHotel) % ChapterWin::kHotelsToAPage == 0) {
        check.RequireSprite(ChapterWin::PageBackground(row.id));
        check.RequireSprite(ChapterWin::PageOverlay(row.id));
    }
    check.RequireTextRange(row.sceneDialog);
    check.RequireItem(row.goldid);
    // Bars part the groups and commas the packs within one: "a,b|c" gives three packs.
    for (const std::string_view group : Split(row.passgifts, '|')) {
        for (const std::string_view pack : Split(group, ',')) {
            check.RequirePack(pack);
        }
    }
    // The last hotel has no successor, so its gifts are not checked.
    if (HotelsConfMgr::Instance().Find(row.id + 1)) {
        check.RequirePack(row.chapterPassGifts);
    }
}

}  // namespace

void CheckLevelTables(DataCheck& check) {
    check.Table<ItemConfMgr>("item", [&](const ItemConf& row) {
        check.Require(!row.name.empty() && !row.des.empty(), "needs a name and a description");
        check.RequireSprite(row.icon);
        check.RequireSprite(row.lightBg);
        // A piece must lead to the whole item it is part of.
        if (row.type == ItemType::Pieces) {
            check.RequireItem(row.WholeId());
        }
    });
    check.Table<LevelItemConfMgr>("levelitem", [&](const LevelItemConf& row) {
        check.Require(row.id == row.itemid, "the item shop looks a booster up by its item");
        check.RequireItem(row.itemid);
        check.RequireItem(row.Currency());
    });
    check.Table<HotelsConfMgr>("chapter", [&](const HotelsConf& row) { CheckChapterRow(check, row); });
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        CheckHotelTables(check, hotel);
    }
}

}  // namespace bellhop
