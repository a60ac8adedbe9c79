/*
 * Holds one track's claim flags in memory and writes the whole list back as text whenever it
 * changes. Load has to run first, or a change would overwrite the saved claims with a list that
 * lacks them.
 */
#include "liveops/battlepass/ClaimList.h"

#include <algorithm>
#include <string>

#include "framework/core/ParseText.h"
#include "framework/core/StringUtils.h"
#include "framework/save/DataUtils.h"

namespace bellhop {

void ClaimList::Load() {
    std::vector<std::string> entries;
    ParseText(DataUtils::GetStringData(key_), entries, "-");
    claimed_.clear();
    for (const std::string& entry : entries) {
        // The text "1-0-x" loads as claimed, waiting, claimed.
        claimed_.push_back(entry != "0");
    }
    if (claimed_.empty()) {
        Save();
    }
}

void ClaimList::Clear() {
    claimed_.clear();
    Save();
}

void ClaimList::GrowTo(int size, bool claimed) {
    size = std::min(size, kLongest);
    // The list never shrinks here; a size that is already reached changes and saves nothing.
    if (size > Size()) {
        claimed_.resize(size, claimed);
        Save();
    }
}

bool ClaimList::Claim(int level) {
    if (!Has(level) || claimed_[level]) {
        return false;
    }
    claimed_[level] = true;
    Save();
    return true;
}

std::vector<int> ClaimList::Waiting(int first) const {
    std::vector<int> levels;
    // A negative `first` ends the loop at once and gives an empty list.
    for (int level = first; Has(level); ++level) {
        if (!claimed_[level]) {
            levels.push_back(level);
        }
    }
    return levels;
}

void ClaimList::Save() const {
    const std::vector<int> entries(claimed_.begin(), claimed_.end());
    DataUtils::SaveData(key_, StringUtils::ConvertIntListToStr(entries, '-'));
}

}  // namespace bellhop
