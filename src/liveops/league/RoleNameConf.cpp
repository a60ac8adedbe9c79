/*
 * Draws names from a single table row, working on a copy of the pool so that the table keeps its
 * own list.
 */
#include "liveops/league/RoleNameConf.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace bellhop {

std::vector<std::string> RoleNameConfMgr::Pool() const {
    const RoleNameConf* row = GetModel("1");
    return row ? row->xingming : std::vector<std::string>();
}

std::vector<std::string> RoleNameConfMgr::RandomNames(int count, std::string_view excluded) const {
    std::vector<std::string> names = Pool();
    std::erase(names, excluded);
    Random::Shuffle(names);
    // The clamp stops resize from adding empty names or taking a negative count: 5 wanted from a
    // pool of 3 gives 3.
    names.resize(std::clamp(count, 0, static_cast<int>(names.size())));
    return names;
}

std::string RoleNameConfMgr::RandomName(const std::vector<std::string>& taken) const {
    std::vector<std::string> names = Pool();
    for (const std::string& name : taken) {
        if (const auto found = std::ranges::find(names, name); found != names.end()) {
            names.erase(found);
        }
    }
    return names.empty() ? std::string() : names[Random::Index(names)];
}

}  // namespace bellhop
