#include "app/wiring/Wiring.h"
#include "framework/core/GamePlay.h"
#include "framework/save/DataUtils.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/comeback/ComeBackCompontent.h"
#include "liveops/passgift/PassLevelRewardCompontent.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/savingpot/SavingPotComponent.h"

namespace bellhop {
namespace {

/// Loads the player-state models at the start of play. Each may rely on those before it, so the order is fixed:
/// avatars, player, levels, win streak, inventory, sign-in, costumes, saving pot, guide, tasks, progress gifts, battle
/// pass, gift bags, come-back, league, global state, mail.
void LoadModels() {
    LevelCompontents::Instance().InitData();
    WinStreakComponent::Instance().InitData();

    ItemComponent::Instance().InitData();

    SavingPotComponent::Instance().InitData();

    GuideCompontent::Instance().InitData();

    PassLevelRewardCompontent::Instance().InitData();
    BattlePassCompontent::Instance().InitData();
    GiftBagCompontent::Instance().InitData();

    ComeBackCompontent::Instance().InitData();
    GlobCompontents::Instance().InitData();
}

void StepModels() {
    ItemComponent::Instance().FixedUpdate();
    LevelCompontents::Instance().FixedUpdate();
}

}  // namespace

void WireModels() {
    DataUtils::SetModelLoader({kUnowned, LoadModels});
    GamePlay::Instance()->onFixedStep.Add({kUnowned, StepModels});
}

}  // namespace bellhop
