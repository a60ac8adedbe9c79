#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// A row of the table "car": the taxi or the private cars of one hotel.
struct CarConf {
    /// The hotel.
    int id = 0;
    /// The vehicle's prefab.
    std::string path;
    /// A taxi's seats.
    int count = 0;
    /// The stand of each seat; empty when passengers board without walking.
    std::vector<int> posindex;
    /// A taxi's speed, or the factor on the waiter's while he drives.
    float speed = 0;
    int movesound = 0;
    int idlesound = 0;
    /// Animation names; a private car appends the number of its colour.
    std::string move;
    std::string idle;

    void SetProperty(TableRow& row) {
        row.Read(id, path, count, posindex, speed, movesound, idlesound, move, idle);
        if (!posindex.empty() && std::ssize(posindex) < count) {
            row.Fail("lists fewer seat stands than seats");
            posindex.clear();
        }
    }
};

class CarConfMgr : public TableManager<CarConf, CarConfMgr> {
public:
    std::string_view TableName() const override { return "car"; }
};

}  // namespace bellhop
