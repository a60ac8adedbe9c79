#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"
#include "level/inventory/ItemId.h"

namespace bellhop {

/// A hotel: a row of the table "chapter".
struct HotelsConf {
    /// The positions in `reward`.
    enum Reward { PerLike, PerSmile, PerMatchKey, ThrowKept, LoseOrderKept, LoseGuestKept, RewardCount };

    void SetProperty(TableRow& row) {
        row.Read(id, requirement, Localized{hotelName}, icon, spurIcon, reward, speed, scale, programkey, sceneDialog,
                 passgifts, goldid, chapterPassGifts);
        if (reward.size() < RewardCount) {
            row.Fail("a hotel needs six bonus rates");
            reward.resize(RewardCount);
        }
    }

    int id = 0;
    /// Winning this main level opens the next hotel and this hotel's spur road.
    int requirement = 0;
    std::string hotelName;
    std::string icon;
    std::string spurIcon;
    /// The bonus rates of the result window.
    std::vector<int> reward = std::vector<int>(RewardCount);
    /// World units a second: waiter, receptionist, guest, chef.
    std::vector<float> speed;
    /// Staff, guests.
    std::vector<float> scale;
    /// Gold for giving a guest the very room that it asked for.
    int programkey = 0;
    /// The first and the last string id of the staff's small talk.
    std::vector<int> sceneDialog;
    /// The reward packs of every fifth level: groups separated by "|", packs by ",".
    std::string passgifts;
    /// The item that holds this hotel's gold.
    int goldid = ItemId::Gold;
    /// The reward pack for opening the next hotel.
    std::string chapterPassGifts;
};

/// The hotels, in the order in which they open.
class HotelsConfMgr : public TableManager<HotelsConf, HotelsConfMgr> {
public:
    std::string_view TableName() const override { return "chapter"; }
};

}  // namespace bellhop
