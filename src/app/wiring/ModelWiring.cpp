#include <algorithm>

#include "app/wiring/Wiring.h"
#include "framework/core/GamePlay.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/comeback/ComeBackCompontent.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/head/HeadCompontent.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/mail/MailCompontent.h"
#include "liveops/passgift/PassLevelRewardCompontent.h"
#include "liveops/sign/SignComponent.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/savingpot/SavingPotComponent.h"

namespace bellhop {
namespace {

/// Loads the player-state models at the start of play. Each may rely on those before it, so the order is fixed:
/// avatars, player, levels, win streak, inventory, sign-in, costumes, saving pot, guide, tasks, progress gifts, battle
/// pass, gift bags, come-back, league, global state, mail.
void LoadModels() {
    HeadCompontent& heads = HeadCompontent::Instance();
    heads.InitData();
    PlayerBaseData::Instance().InitData(heads.FirstHead(), heads.FirstHeadBox());

    LevelCompontents::Instance().InitData();
    WinStreakComponent::Instance().InitData();

    ItemComponent::Instance().InitData();
    SignComponent::Instance().InitData();
    DressedCompontents::Instance().InitData();
    SavingPotComponent::Instance().InitData();

    GuideCompontent::Instance().InitData();
    TaskComponent::Instance().InitData();

    PassLevelRewardCompontent::Instance().InitData();
    BattlePassCompontent::Instance().InitData();
    GiftBagCompontent::Instance().InitData();

    ComeBackCompontent::Instance().InitData();
    LeagueCompontent::Instance().InitData();
    GlobCompontents::Instance().InitData();
    MailCompontent::Instance().InitData();
}

void StepModels() {
    ItemComponent::Instance().FixedUpdate();
    LevelCompontents::Instance().FixedUpdate();
    // Midnight in a run that goes on: a new day of play, the day's tasks and the day's sign-in; and the next free
    // diamonds, which fall due at any time.
    GlobCompontents::Instance().CheckNewDay();
    GlobCompontents::Instance().CheckFreeGiftDue();
    TaskComponent::Instance().CheckDailyTaskOverTime();
    SignComponent::Instance().UpdateSignStatus();
}

void CheckNameTaken(std::string_view name, bool& taken) {
    const std::vector<RankData>& rows = LeagueCompontent::Instance().ScoreRank();
    taken = std::ranges::find(rows, name, &RankData::name) != rows.end();
}

}  // namespace

void WireModels() {
    DataUtils::SetModelLoader({kUnowned, LoadModels});
    PlayerBaseData::Instance().checkNameTaken = {kUnowned, CheckNameTaken};
    GamePlay::Instance()->onFixedStep.Add({kUnowned, StepModels});
}

}  // namespace bellhop
