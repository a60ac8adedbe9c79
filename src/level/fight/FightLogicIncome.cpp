// What guests pay.

#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelInstallationConf.h"
#include "level/config/NeedConf.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallation.h"
#include "level/progress/LevelCompontents.h"
#include "level/stop/AttachControl.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/task/TaskComponent.h"

namespace bellhop {
namespace {

/// The gold for one product of an installation at its upgrade level.
int InstallationWorth(int id) {
    // An id without a row is worth nothing, so callers can add the result without checking it.
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(id);
    if (!row) {
        return 0;
    }
    const auto level = static_cast<std::size_t>(UpgradeCompontents::Instance().GetHotelInstallationLevel(id));
    // The table starts at upgrade level 1. With golds of 10, 15 and 20, level 2 pays golds[1],
    // which is 15, while level 4 lies past the end and pays 0.
    return level <= row->golds.size() ? row->golds[level - 1] : 0;
}

int FoodWorth(int food) {
    // A need id stands for a bundle and is worth the sum of its parts: parts worth 10 and 15 give
    // 25. Other ids are priced directly as one installation.
    if (!HotelIds::IsNeed(food)) {
        return InstallationWorth(food);
    }
    int gold = 0;
    if (const NeedConf* need = HotelConfigHepler::Instance().GetNeedConf(food)) {
        for (const int part : need->foods) {
            gold += InstallationWorth(part);
        }
    }
    return gold;
}

}  // namespace

void FightLogic::CalculateRoomInCome(HotelInstallation& room, Guest& guest, bool checkIn) {
    int gold = room.GetCheckGold(checkIn);
    // The match bonus is for check-in only, when the room is the very one the guest was asking
    // for. It is added before the patience penalty, so a long wait can affect it too.
    if (checkIn && room.ThingId() == guest.curNeedId) {
        gold += HotelConfigHepler::Instance().GetHotelMatchKeyGold();
    }
    CalculatePatienceGold(gold, guest);
    SoundMgr::Instance().PlaySound(Sound::RoomIncome);
    if (!checkIn) {
        TaskComponent::Instance().TaskComplate(TaskType::CheckOut);
    }
}

// Adds the worth of the place to that of the food when they are different things: food worth 10 at
// a place worth 20 makes 30. Where the place itself is the product, it is counted once, and a bath
// house then pays nothing here.
void FightLogic::CalculateFoodInCome(int food, Guest& guest) {
    int gold = FoodWorth(food);
    const AttachControl* stop = guest.targetAttach;
    // The guest may have no stop, or a stop without an installation; then the food alone is paid
    // for.
    if (const HotelInstallation* place = stop ? stop->Installation() : nullptr) {
        if (food != place->ThingId()) {
            gold += InstallationWorth(place->ThingId());
        } else if (place->InstallationType() == HotelInstallationType::BathHouse) {
            return;
        }
    }
    // CalculatePatienceGold adds the costume bonus whatever the gold is, so a product worth 0 must
    // not reach it.
    if (gold != 0) {
        CalculatePatienceGold(gold, guest);
    }
}

void FightLogic::CalculatePatienceGold(int gold, Guest& guest) {
    LevelCompontents& level = LevelCompontents::Instance();
    // Changes the local `gold` in place, so the penalty comes before the rate.
    guest.GetPatienceGold(gold);
    const float costumeBonus = DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddOrderGold);
    // The rate multiplies only the gold, and the costume bonus is added afterwards with its
    // fraction cut off. Gold 20, rate 2 and bonus 5.7 give 40 + 5 = 45.
    const int payment = gold * level.goldRate + static_cast<int>(costumeBonus);
    guest.ShowGold(payment);
    level.AddGolds(payment);
}

}  // namespace bellhop
