/*
 * Splits a table cell into two parallel lists, stopping at the first record that does not fit.
 */
#include "liveops/league/PackSteps.h"

#include "engine/core/Strings.h"

namespace bellhop {

bool ParsePackSteps(std::string_view cell, std::vector<int>& steps, std::vector<std::string>& packs) {
    for (const std::string_view record : Split(cell, '|')) {
        const std::vector<std::string_view> pieces = Split(record, ',');
        const int step = pieces.size() == 2 ? ParseNumber<int>(pieces[0]).value_or(0) : 0;
        // A malformed record counts as step 0, so this one test rejects bad shapes, bad numbers,
        // zero and repeats.
        if (step <= (steps.empty() ? 0 : steps.back())) {
            return false;
        }
        steps.push_back(step);
        packs.emplace_back(pieces[1]);
    }
    return true;
}

}  // namespace bellhop
