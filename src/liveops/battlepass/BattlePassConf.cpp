/*
 * Finds the table row of a season, shifting its number by a fixed offset when the start settings
 * switch variants on.
 */
#include "liveops/battlepass/BattlePassConf.h"

#include "framework/core/GameStartConfigs.h"

namespace bellhop {

const BattlePassConf* BattlePassConfMgr::GetModel(int season) const {
    // A number above the offset already belongs to a variant and isn't shifted twice.
    const bool variant = GameStartConfigs::Instance().wxapp_expt_test && season <= BattlePassConf::kVariantOffset;
    return TableManager::GetModel(variant ? season + BattlePassConf::kVariantOffset : season);
}

}  // namespace bellhop
