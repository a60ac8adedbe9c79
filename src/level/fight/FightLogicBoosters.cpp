// What boosters do to a running level.

#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/LevelItemConf.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Character.h"

namespace bellhop {

// Dispatches on the booster's type and does not itself book its use: GrantBooster calls AddUesItem
// before it comes here. A type without a case has no effect.
void FightLogic::UesItem(LevelItemType booster) {
    switch (booster) {
        case LevelItemType::MoveSpeed:
            UpdateStaffSpeed();
            break;
        case LevelItemType::MakeSpeed:
        case LevelItemType::DoubleGold:
            LevelCompontents::Instance().ApplyRate(booster);
            break;
        case LevelItemType::Patience:
            SoundMgr::Instance().PlaySound(Sound::PatienceBooster);
            EntityMgr::Instance().ResumePatience();
            disco_.Show();
            break;
        case LevelItemType::CleanAll:
            CleanAll();
            break;
    }
}

void FightLogic::UpdateStaffSpeed() {
    for (const ActorType role : {ActorType::Receptionist, ActorType::Waiter}) {
        // GetCharacter can return null, so a role without a character is passed over and the other
        // one still gets its change.
        if (Character* staff = EntityMgr::Instance().GetCharacter(role)) {
            staff->ChangeMoveSpeed();
        }
    }
}

void FightLogic::CleanAll() {
    SoundMgr::Instance().PlaySound(Sound::CleanAllBooster);
    if (Character* waiter = EntityMgr::Instance().GetCharacter(ActorType::Waiter)) {
        // The waiter's cleaning orders go first, because CleanAllRoom below does that work for all
        // the rooms.
        waiter->CancelOrder(OrderType::Clean, false);
        // Only a waiter left idle is given a push to its next order; one that is busy with
        // something else is not interrupted.
        if (waiter->behaviorStatus == BehaviorStatus::Idle) {
            waiter->DoNextOrder();
        }
    }
    EntityMgr::Instance().CleanAllRoom();
}

// A diamond revive grants one booster and a money revive two. Any other type grants none.
void FightLogic::GrantReviveBoosters(const ReliveDataConfig& offer, ReliveType type) {
    if (type == ReliveType::Diamond) {
        GrantBooster(offer.diamon_use_item);
    } else if (type == ReliveType::Money) {
        // The buff's minutes of free use came with the purchase.
        GrantBooster(offer.money_use_item);
        GrantBooster(offer.money_use_buff);
    }
}

void FightLogic::GrantBooster(int levelItemId) {
    if (const LevelItemConf* booster = LevelItemConfMgr::Instance().GetModel(levelItemId)) {
        // The use is recorded before the effect is applied, so code run by UesItem already finds
        // the booster booked.
        LevelCompontents::Instance().AddUesItem(booster->itemType);
        UesItem(booster->itemType);
    }
}

}  // namespace bellhop
