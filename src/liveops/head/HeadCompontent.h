#pragma once

#include <vector>

#include "framework/core/Singleton.h"
#include "framework/core/ZProperty.h"
#include "liveops/head/HeadConf.h"

namespace bellhop {

/// The catalogue of avatars and frames, and the state of their picker. PlayerBaseData keeps what is worn.
class HeadCompontent : public Singleton<HeadCompontent> {
public:
    using Rows = std::vector<const HeadConf*>;

    static constexpr int kNoSelection = -1;

    void InitData();

    const Rows& HeadConfs() const { return headConfs_; }
    const Rows& HeadBoxConfs() const { return headBoxConfs_; }

    /// What a new player wears.
    int FirstHead() const { return headConfs_.empty() ? 0 : headConfs_.front()->id; }
    int FirstHeadBox() const { return headBoxConfs_.empty() ? 0 : headBoxConfs_.front()->id; }

    int RandomHead() const;
    int RandomHeadBox() const;

    bool CheckHeadUnLock(int id) const;

    /// Switches the picker's tab and clears its selection.
    void SelectTab(HeadKind kind);
    HeadKind CurSelectedTp() const { return curSelectedTp_; }
    const Rows& TabConfs() const { return curSelectedTp_ == HeadKind::Picture ? headConfs_ : headBoxConfs_; }
    /// An entry of the current tab, or null.
    const HeadConf* GetHeadConfByIndex(int idx) const;

    /// The entry of the current tab that the player has picked.
    ZProperty<int> curSelectedIndex;

private:
    Rows headConfs_;
    Rows headBoxConfs_;
    HeadKind curSelectedTp_ = HeadKind::Picture;
};

}  // namespace bellhop
