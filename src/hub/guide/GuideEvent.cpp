/*
 * Parses the events attached to guide steps and carries them out on the level, its guests, staff,
 * machines and windows. Each event keeps its parameter as text until it runs, so a malformed
 * parameter shows up only then, as a logged error. CarryOut picks the action and the helpers above
 * it interpret the parameter.
 */
#include "hub/guide/GuideEvent.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/core/EnumNames.h"
#include "framework/core/ParseText.h"
#include "framework/core/ZLogger.h"
#include "framework/save/DataUtils.h"
#include "level/config/WaitType.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallation.h"
#include "level/inventory/ItemComponent.h"
#include "level/staff/Waiter.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

// The names must stay in the order of the enumerators, as they are matched by position.
constexpr EnumNames kEventNames(GuideEvent::None, "None", "EnterMain", "EnterLevel", "PauseFightTime",
                                "ResumeFightTime", "PauseGuestMove", "ResumeGuestMove", "AddFoodToWaiter",
                                "MoveGuestToRoom", "MoveGuestToAttach", "ChangeGuestPatience", "ChangeRoomToClean",
                                "CloseWin", "AddItem", "MoveWaiterToBorn", "AddGuestSpeed", "AddMachineSpeed");
constexpr int kFirstGuestId = 1;
constexpr int kWaiterHands = 2;

/// The digits that name the clocks of a level.
constexpr char kLevelClock = '1';
constexpr char kGuestClocks = '2';
constexpr char kInstallationClocks = '3';
constexpr char kWaiterClocks = '4';

// The digits form a set in which order does not matter: "13" affects the level and the
// installations and leaves guests and waiter alone. Unknown digits are ignored, and an empty text
// does nothing. Resuming needs the same digits as the pause, or some clocks stay frozen.
void FreezeClocks(std::string_view digits, bool freeze) {
    const auto names = [digits](char clock) { return digits.find(clock) != digits.npos; };
    EntityMgr& entities = EntityMgr::Instance();
    if (names(kLevelClock)) {
        freeze ? FightLogic::Instance().PauseFightTime() : FightLogic::Instance().ResumeFightTime();
    }
    if (names(kGuestClocks)) {
        freeze ? entities.PauseGuestTime() : entities.ResumeGuestTime();
    }
    if (names(kInstallationClocks)) {
        freeze ? entities.PauseInstallationTime() : entities.ResumellationTime();
    }
    if (names(kWaiterClocks) && entities.waiter) {
        freeze ? entities.waiter->PauseTime() : entities.waiter->ResumeTime();
    }
}

/// An item's id, perhaps followed by "," and a count.
struct ItemAndCount {
    // "7" gives id 7 and count 1, and "7,3" gives count 3. "7,0" and "7,3,1" fail. The fields may
    // already have changed on failure, so use them only after a true result.
    bool Parse(std::string_view text) {
        std::vector<int> numbers;
        if (!ParseText(text, numbers) || numbers.empty() || numbers.size() > 2) {
            return false;
        }
        id = numbers[0];
        count = numbers.size() == 2 ? numbers[1] : 1;
        return count > 0;
    }

    int id = 0;
    int count = 1;
};

bool FillWaitersHands(std::string_view param) {
    ItemAndCount food;
    Waiter* waiter = EntityMgr::Instance().waiter.get();
    if (!food.Parse(param) || !waiter) {
        return false;
    }
    // Hands are numbered from 1 and a larger count is cut to two: "12" fills hand 1 only, and
    // "12,5" fills hands 1 and 2.
    for (int hand = 1; hand <= std::min(food.count, kWaiterHands); ++hand) {
        waiter->ChangeHanderId(food.id, hand, /*throwAway=*/false);
    }
    return true;
}

// The whole parameter text is the key, so two steps with the same "7,3" grant it once between
// them, while "7" and "7,1" count as separate gifts. This matters because a group that was set
// aside plays again from its first step in a later run. A repeat still returns true, as the
// parameter itself is fine.
bool GrantOnce(const std::string& param) {
    ItemAndCount gift;
    if (!gift.Parse(param)) {
        return false;
    }
    if (!DataUtils::HasKey(PlayerPrefsKey::GuideItem, param)) {
        ItemComponent::Instance().AddItemNum(gift.id, gift.count);
        DataUtils::SaveData(PlayerPrefsKey::GuideItem, param, 1);
    }
    return true;
}

// The type to parse is normally deduced from the Guest method's own argument. Only unreadable text
// is a failure; if the guest is not there, nothing happens and the result is still true.
template <class Value>
bool TellFirstGuest(void (Guest::*operation)(Value), std::string_view param) {
    Value value{};
    if (!ParseText(param, value)) {
        return false;
    }
    if (Guest* guest = EntityMgr::Instance().GetGuestById(kFirstGuestId)) {
        (guest->*operation)(value);
    }
    return true;
}

bool SpeedUpMachine(std::string_view param) {
    const std::vector<std::string_view> fields = Split(param, ',');
    HotelInstallation* machine = fields.size() == 2 ? EntityMgr::Instance().GetInstallByName(fields[0]) : nullptr;
    float factor = 1;
    // A machine is found only when there were exactly two fields, so testing it first keeps
    // fields[1] in range. An unknown machine name fails just like a bad factor.
    if (!machine || !ParseText(fields[1], factor)) {
        return false;
    }
    machine->ChangeGuideSpeed(factor);
    return true;
}

/// False when the parameter does not suit the event.
bool CarryOut(GuideEvent evt, const std::string& param) {
    EntityMgr& entities = EntityMgr::Instance();
    // Cases that return pass on whether their parameter could be used; those that break count as
    // successful whatever the parameter holds.
    switch (evt) {
        case GuideEvent::AddFoodToWaiter:
            return FillWaitersHands(param);
        case GuideEvent::MoveGuestToAttach:
            return TellFirstGuest(&Guest::QuickMoveToAttach, param);
        case GuideEvent::ChangeGuestPatience:
            return TellFirstGuest(&Guest::ChangePatience, param);
        case GuideEvent::AddGuestSpeed:
            return TellFirstGuest<float>(&Guest::ChangeGuideSpeed, param);
        case GuideEvent::AddItem:
            return GrantOnce(param);
        case GuideEvent::AddMachineSpeed:
            return SpeedUpMachine(param);
        case GuideEvent::EnterLevel:
            FightLogic::Instance().EnterLevel();
            break;
        case GuideEvent::PauseFightTime:
        case GuideEvent::ResumeFightTime:
            FreezeClocks(param, evt == GuideEvent::PauseFightTime);
            break;
        case GuideEvent::PauseGuestMove:
            entities.PauseGuest();
            break;
        case GuideEvent::ResumeGuestMove:
            entities.ResumeGuest();
            break;
        case GuideEvent::ChangeRoomToClean:
            entities.ChangeAllRoomToClean();
            break;
        case GuideEvent::CloseWin:
            WindowMgr::Instance().CloseWin(param);
            break;
        case GuideEvent::MoveWaiterToBorn:
            // Having no waiter is no error here, unlike in FillWaitersHands, which needs one to
            // hold the food.
            if (entities.waiter) {
                entities.waiter->ReSetPos();
            }
            break;
        case GuideEvent::None:
        case GuideEvent::EnterMain:
        case GuideEvent::MoveGuestToRoom:
            break;
    }
    return true;
}

}  // namespace

void GuideEventData::DoShowOrHideEvt() const {
    // A failure is only logged, so the caller goes on with the remaining events of the step.
    if (!CarryOut(evt, param)) {
        ZLogger::LogError("the guide event {} cannot take \"{}\"", kEventNames.NameOf(evt), param);
    }
}

// "PauseFightTime 12;AddItem 7,3" gives two events, with the parameters "12" and "7,3". An empty
// piece, an unknown name or a third word fails the whole text, and the vector then still holds the
// pieces read so far, including the bad one.
bool ParseValue(std::string_view text, std::vector<GuideEventData>& events) {
    events.clear();
    for (const std::string_view piece : Split(text, ';')) {
        const std::vector<std::string_view> words = SplitWords(piece);
        GuideEventData& event = events.emplace_back();
        if (words.empty() || words.size() > 2 || !kEventNames.Parse(words[0], event.evt)) {
            return false;
        }
        event.param = words.size() == 2 ? words[1] : "";
    }
    return true;
}

}  // namespace bellhop
