#pragma once

#include <vector>

#include "framework/save/CloudCheck.h"
#include "framework/save/PlayerPrefsKey.h"

namespace bellhop {

/// Which rewards of one track have been claimed: an entry for each level reached, saved as "1-0-0" at every change.
class ClaimList {
public:
    /// The most entries whose saved text another device still takes: each but the last is a digit and a "-".
    static constexpr int kLongest = static_cast<int>((CloudCheck::kLongTextBytes + 1) / 2);

    explicit ClaimList(const DataKey& key) : key_(key) {}

    /// A damaged entry counts as claimed, so that it cannot pay twice.
    void Load();
    void Clear();
    /// Appends entries until there are that many, or the longest list.
    void GrowTo(int size, bool claimed = false);
    /// False, and no change, unless the level is waiting.
    bool Claim(int level);

    bool IsClaimed(int level) const { return Has(level) && claimed_[level]; }
    /// The unclaimed levels from `first` on, in order.
    std::vector<int> Waiting(int first = 0) const;

private:
    int Size() const { return static_cast<int>(claimed_.size()); }
    bool Has(int level) const { return level >= 0 && level < Size(); }
    void Save() const;

    DataKey key_;
    std::vector<bool> claimed_;
};

}  // namespace bellhop
