/*
 * Splits the head table into avatars and frames and keeps which tab and entry of the picker are
 * selected. InitData must run first, as it fills the lists of row pointers that the index lookup
 * and the random picks use.
 */
#include "liveops/head/HeadCompontent.h"

#include "engine/core/Random.h"
#include "framework/save/DataUtils.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {

namespace {

int AnyIdOf(const HeadCompontent::Rows& rows) {
    return rows.empty() ? 0 : rows[Random::Index(rows)]->id;
}

}  // namespace

void HeadCompontent::InitData() {
    // Cleared first so that a second run does not list rows twice.
    headConfs_.clear();
    headBoxConfs_.clear();
    for (const HeadConf& row : HeadConfMgr::Instance().GetAllModel()) {
        (row.Kind() == HeadKind::Picture ? headConfs_ : headBoxConfs_).push_back(&row);
    }
    SelectTab(HeadKind::Picture);
}

int HeadCompontent::RandomHead() const {
    return AnyIdOf(headConfs_);
}

int HeadCompontent::RandomHeadBox() const {
    return AnyIdOf(headBoxConfs_);
}

bool HeadCompontent::CheckHeadUnLock(int id) const {
    const HeadConf* row = HeadConfMgr::Instance().GetModel(id);
    if (!row) {
        return false;
    }
    if (row->getpath == GetPath::Level) {
        // Strictly below: a row for level 12 stays locked while CurMaxLevel is 12 and unlocks at
        // 13.
        return row->Level() < LevelCompontents::Instance().CurMaxLevel();
    }
    return DataUtils::GetStringData(PlayerPrefsKey::HeadHold, id) == "1";
}

void HeadCompontent::SelectTab(HeadKind kind) {
    curSelectedTp_ = kind;
    // An index counts within one tab, so it must not outlive the switch.
    curSelectedIndex.SetValue(kNoSelection);
}

const HeadConf* HeadCompontent::GetHeadConfByIndex(int idx) const {
    const Rows& rows = TabConfs();
    return idx >= 0 && idx < std::ssize(rows) ? rows[idx] : nullptr;
}

}  // namespace bellhop
