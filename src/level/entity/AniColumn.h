#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "level/entity/Entity.h"

namespace bellhop {

/// The column of an animation table that holds a skeleton's name for one generic animation.
template <class Row>
struct AniColumn {
    std::string_view generic;
    std::string Row::*column;
    /// The animation loops whatever the caller asked for.
    bool alwaysLoops = false;
};

/// Rewrites the request from the row; false when none of the columns is for its name.
template <class Row, std::size_t Count>
bool MapAniName(AniRequest& ani, const Row& row, const AniColumn<Row> (&columns)[Count]) {
    for (const AniColumn<Row>& entry : columns) {
        if (entry.generic == ani.name) {
            ani.name = row.*entry.column;
            ani.loop = ani.loop || entry.alwaysLoops;
            return true;
        }
    }
    return false;
}

}  // namespace bellhop
