#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/config/TargetTpye.h"

namespace bellhop {

class TableRow;
struct GuestOrderConf;

/// One group of room-service orders. Each goes to a different guest.
struct FoodOrder {
    std::vector<int> foods;
};

/// A level: a row of a hotel's table "level".
struct LevelConf {
    /// The `mode` of a hard level.
    static constexpr int kHardMode = 2;

    void SetProperty(TableRow& row);

    bool IsHard() const { return mode == kHardMode; }

    /// The rows that `customersid` names. An id without a row is reported and left out.
    const std::vector<const GuestOrderConf*>& GuestOrderDatas() const;

    /// The groups of the column "needfood"; none in a level without room service.
    const std::vector<FoodOrder>& FoodOrders() const { return foodOrders_; }

    int id = 0;
    /// Seconds.
    int limitTime = 0;
    /// The FailCondition bits that apply.
    int conditions = 0;
    TargetTpye target = TargetTpye::None;
    int targetNum = 0;
    /// Seconds before each room-service group.
    float orderInterval = 0;
    int mode = 0;
    /// The guests, in order of arrival.
    std::vector<std::string> customersid;
    /// The booster item to recommend after a loss; 0 for none.
    int recommenditem = 0;
    /// The reward pack of a spur level.
    std::string reward;

private:
    std::vector<FoodOrder> foodOrders_;
    mutable std::optional<std::vector<const GuestOrderConf*>> guests_;
};

}  // namespace bellhop
