/*
 * Reads the running level into two lists of jobs, one for the waiter and one for the desk, and
 * works out where items come from. Look rebuilds both lists on each call: guests first, then
 * installations, then kitchens, because the later passes consult the waiter's jobs gathered so
 * far. It then removes the jobs that are too new to have been noticed, by the first-seen frames
 * that it carries over from the previous call. Recipe, ProductOf and Stock follow an item back
 * through its sources, and LodgingFor weighs the asked room against another one.
 */
#include "playtest/bot/Floor.h"

#include <algorithm>

#include "hub/scene/SceneControl.h"
#include "level/config/HotelConfigHepler.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/guest/GuestPatience.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/Lodging.h"
#include "level/installation/PreCheckIn.h"
#include "level/installation/attraction/BathHouse.h"
#include "level/installation/attraction/MultiSouvenirs.h"
#include "level/installation/machine/DropOff.h"
#include "level/installation/machine/Kitchen.h"
#include "level/installation/machine/Steamer.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Chef.h"
#include "level/stop/AttachControl.h"
#include "playtest/driver/GameDriver.h"

namespace bellhop {
namespace {

constexpr int kPlenty = 99;
/// Work that nobody is waiting for yet.
constexpr float kChoreWeight = 0.3F;
/// A guest who is kept waiting for the right key is given any room this long before running out of patience.
constexpr float kLastMoment = 4;

// The pointers are borrowed from the scene, which keeps owning the stops, so the list is built
// anew for each use and not stored.
std::vector<AttachControl*> OpenStops() {
    std::vector<AttachControl*> stops;
    for (const auto& stop : LevelMgr::Instance().sceneCtl->attachCtls) {
        if (stop->Installation() && stop->Installation()->unLock) {
            stops.push_back(stop.get());
        }
    }
    return stops;
}

Guest* AskingGuest(const AttachControl& stop) {
    Guest* guest = stop.GetCurReadyGuest();
    return guest && guest->HasNeed() && guest->behaviorStatus == BehaviorStatus::Wait ? guest : nullptr;
}

bool IsFree(const Lodging& lodging) {
    return lodging.roomStatus == RoomStatus::Idle || lodging.roomStatus == RoomStatus::StandBy;
}

// The first open stop that hands out the item wins. Stops that take in or display stock, and
// lodgings, are passed over even if their tables name the item. Item 0 has no source.
AttachControl* SourceOf(int item) {
    for (AttachControl* stop : OpenStops()) {
        const OrderType kind = stop->attachType;
        const bool handsOut = kind != OrderType::SteamerAdd && kind != OrderType::SouvenirsAdd &&
                              kind != OrderType::SouvenirsShow && !stop->InstallationAs<Lodging>();
        if (handsOut && item != 0 && stop->GetOutIdByOutId(item) == item) {
            return stop;
        }
    }
    return nullptr;
}

/// What must be brought to a source to get the item; 0 for nothing.
int InputOf(const AttachControl& source, int item) {
    // A kitchen answers 0 although its table may name a need: what the chef lacks becomes a job of
    // its own in LookAtKitchens, so a recipe ends at the kitchen.
    const auto& entries = source.bindSceneThing->needAndOutList;
    const auto entry = std::ranges::find(entries, item, &NeedAndOut::outId);
    return entry == entries.end() || source.InstallationAs<Kitchen>() ? 0 : entry->needId;
}

// In a bath house it depends on what the guest wants; elsewhere the stop alone decides.
bool ServedByReceptionist(const AttachControl& stop, const Guest& guest) {
    if (stop.InstallationAs<BathHouse>()) {
        return guest.WantsBathService();
    }
    return stop.attachType == OrderType::SouvenirsShow || stop.bindSceneThing->characterType == ActorType::Receptionist;
}

}  // namespace

void Floor::Look(const GameDriver& driver, double noticeSeconds) {
    waiterJobs.clear();
    deskJobs.clear();
    for (AttachControl* stop : OpenStops()) {
        if (const Guest* guest = AskingGuest(*stop)) {
            LookAtGuest(*stop, *guest);
        }
    }
    // Needs the guests' jobs in place: the steamer asks whether its product is wanted, and the
    // souvenir shelf whether a guest has already caused a refill.
    for (AttachControl* stop : OpenStops()) {
        LookAtInstallation(*stop);
    }
    LookAtKitchens();

    // Starting from an empty map forgets the jobs that are gone, so one that comes back later has
    // to be noticed again.
    const auto seenBefore = std::exchange(firstSeen_, {});
    const auto unnoticed = [&](const Job& job) {
        // The key is the stop with the item, so a stop that now asks for something else counts as
        // new. With a notice time of 0.6, a job first seen now stays off the list until 0.6
        // seconds have been played.
        const auto known = seenBefore.find({job.stop, job.item});
        const std::int64_t since = firstSeen_[{job.stop, job.item}] =
            known == seenBefore.end() ? driver.PlayedFrames() : known->second;
        return driver.SecondsSince(since) < noticeSeconds;
    };
    std::erase_if(waiterJobs, unnoticed);
    std::erase_if(deskJobs, unnoticed);
}

void Floor::LookAtGuest(AttachControl& stop, const Guest& guest) {
    const GuestPatience& ring = *guest.Patience();
    // Zero for green means that the ring has already left it, and then only the remaining patience
    // can count.
    Job job{&stop, 0, ring.Gear() == WaitType::Green ? ring.SecondsLeftInGear() : 0, ring.SecondsLeft()};
    // Three guests waiting at a stop make its seconds count three times; the floor of 1 keeps the
    // weight from being zero, since it is divided by.
    job.weight = static_cast<float>(std::max(stop.GetWaitingNum(), 1));

    if (!ServedByReceptionist(stop, guest)) {
        // At these two stops someone only has to come, so the guest's need is not something to
        // fetch.
        const bool errand = stop.attachType == OrderType::PostOrder || stop.attachType == OrderType::Valet;
        job.item = errand ? 0 : guest.curNeedId;
        waiterJobs.push_back(job);
    } else if (auto* shop = stop.InstallationAs<MultiSouvenirs>(); shop && !shop->HasNeedId(guest.curNeedId)) {
        // The shop lacks what the guest wants, so the job moves to the refill stop and to the
        // waiter. It keeps the guest's patience and weight, which makes the refill as urgent as
        // the guest.
        job.stop = LevelMgr::Instance().GetAttachControl(OrderType::SouvenirsAdd);
        job.item = job.stop->GetNeedId(0);
        waiterJobs.push_back(job);
    } else if (guest.GetCurOrderType() != OrderType::CheckIn || LodgingFor(guest)) {
        // A guest at check-in for whom no lodging will do yet gives the desk nothing to do. The
        // dirty room that holds him up is raised in LookAtInstallation.
        deskJobs.push_back(job);
    }
}

void Floor::LookAtInstallation(AttachControl& stop) {
    const LevelMgr& hotel = LevelMgr::Instance();
    if (const auto* lodging = stop.InstallationAs<Lodging>()) {
        if (lodging->IsDirty() && !lodging->working) {
            const Guest* waiting = AskingGuest(*hotel.GetAttachControl(OrderType::CheckIn));
            Job job{&stop, hotel.GetCleanId()};
            job.weight = 2 * kChoreWeight;
            // Cleaning for a guest who cannot be lodged takes over his deadline, less the work
            // itself: with 20 seconds of patience and 5 of cleaning, the waiter must start within
            // 15. The room he asked for weighs twice as much as another.
            if (waiting && waiting->GetCurOrderType() == OrderType::CheckIn && !LodgingFor(*waiting)) {
                job.patientFor = waiting->Patience()->SecondsLeft() - lodging->GetWorkTime();
                job.weight = waiting->curNeedId == lodging->ThingId() ? 2 : 1;
            }
            waiterJobs.push_back(job);
        } else if (lodging->HasHalfShowDrop()) {
            waiterJobs.push_back({&stop, lodging->GetDropId()});
        }
    } else if (stop.attachType == OrderType::SteamerAdd) {
        const Steamer& steamer = *stop.InstallationAs<Steamer>();
        if (!steamer.working && steamer.makedFoodNum < steamer.GetMakeNum()) {
            // When a waiter's job depends on an empty steamer, refilling gets 8 seconds at weight
            // 1. As a mere chore it has 1000 at weight 0.3, or about 3333 once divided, and comes
            // after nearly anything.
            const bool urgent = steamer.makedFoodNum == 0 && Wanted(stop.GetOutIdByNeedId(0));
            deskJobs.push_back(urgent ? Job{&stop, 0, 0, 2 * kLastMoment} : Job{.stop = &stop, .weight = kChoreWeight});
        }
    } else if (stop.attachType == OrderType::SouvenirsAdd &&
               stop.InstallationAs<MultiSouvenirs>()->SoldOutOfSomething() &&
               std::ranges::count(waiterJobs, &stop, &Job::stop) == 0) {
        // Reached only if no guest has already sent the waiter to this shelf, so the same refill
        // is not listed twice.
        waiterJobs.push_back({.stop = &stop, .item = stop.GetNeedId(0), .weight = kChoreWeight});
    }
}

void Floor::LookAtKitchens() {
    for (AttachControl* stop : OpenStops()) {
        const auto* kitchen = stop->InstallationAs<Kitchen>();
        if (kitchen && kitchen->chef && kitchen->chef->HasNeed() && kitchen->makedFoodNum == 0) {
            const float weight = Wanted(stop->GetOutIdByNeedId(0)) ? 2 : kChoreWeight;
            waiterJobs.push_back({.stop = stop, .item = kitchen->chef->curNeedId, .weight = weight});
        }
    }
}

bool Floor::Wanted(int item) const {
    // Only the product of the first stop counts. If C is made from B, and B from nothing, a job
    // for C makes B wanted here, but not C.
    return std::ranges::any_of(waiterJobs, [item](const Job& job) {
        const std::vector<AttachControl*> recipe = Recipe(job.item);
        return !recipe.empty() && ProductOf(*recipe.front(), job.item) == item;
    });
}

// Works backwards from the item and puts each source in front, so that the result reads in walking
// order: for C made from B it gives the source of B, then that of C. An ingredient without a
// source, or a fifth stop, empties the whole recipe; the limit also ends tables that lead round in
// a circle.
std::vector<AttachControl*> Floor::Recipe(int item) {
    constexpr std::size_t kLongestRecipe = 4;
    std::vector<AttachControl*> stops;
    while (item != 0) {
        AttachControl* source = SourceOf(item);
        // The drop-off stands in only for the item itself, not for an ingredient further back.
        if (!source && stops.empty()) {
            source = LevelMgr::Instance().GetAttachControl(OrderType::DropOff);
        }
        if (!source || stops.size() == kLongestRecipe) {
            return {};
        }
        stops.insert(stops.begin(), source);
        item = InputOf(*source, item);
    }
    return stops;
}

int Floor::ProductOf(const AttachControl& stop, int item) {
    // Follows the same chain as Recipe until it meets the stop: for C made from B, the source of B
    // gives B. An item that SourceOf does not know, such as one from the drop-off, comes back
    // unchanged.
    for (const AttachControl* source = SourceOf(item); source && source != &stop; source = SourceOf(item)) {
        item = InputOf(*source, item);
    }
    return item;
}

int Floor::Stock(const AttachControl& source, int item) {
    if (const auto* shelf = source.InstallationAs<DropOff>()) {
        return static_cast<int>(std::ranges::count(shelf->Drops(), item, &DropOffShow::GetShowId));
    }
    const auto* machine = source.InstallationAs<Machine>();
    // Other sources make their product on demand, so a count of zero there must not look like a
    // shortage.
    const bool stocks =
        source.bindSceneThing->autoMake || source.InstallationAs<Kitchen>() || source.InstallationAs<Steamer>();
    return machine && stocks ? machine->makedFoodNum : kPlenty;
}

AttachControl* Floor::LodgingFor(const Guest& guest) {
    // Without a row for the need, lodgings of any type are considered.
    const HotelInstallationConf* asked = HotelConfigHepler::Instance().GetHotelInstallationConf(guest.curNeedId);
    AttachControl* other = nullptr;
    bool nearlyReady = false;
    for (AttachControl* stop : OpenStops()) {
        const auto* lodging = stop->InstallationAs<Lodging>();
        if (!lodging || (asked && lodging->InstallationType() != asked->installationType)) {
            continue;
        }
        if (lodging->ThingId() != guest.curNeedId) {
            // Keeps the last free lodging of the right type as a substitute, while the search goes
            // on for the very one that was asked for.
            other = IsFree(*lodging) ? stop : other;
        } else if (IsFree(*lodging)) {
            return stop;
        } else {
            nearlyReady = lodging->working;
        }
    }
    // Holding out pays if the asked room is being worked on or the level rewards matching keys.
    // With 10 seconds of patience left the guest then waits; with 3 he gets the substitute, if
    // there is one.
    const bool worthWaiting = nearlyReady || LevelCompontents::Instance().IsCurTarget(TargetTpye::MatchKey);
    return worthWaiting && guest.Patience()->SecondsLeft() > kLastMoment ? nullptr : other;
}

float Floor::Walk(int fromStand, int toStand) {
    // Inserting first tells at once whether the pair is new, so a path is looked up once per
    // direction. Legs of 3 and 4 add up to 7, and a path with fewer than two points stays at 0.
    // The lengths are kept as long as the Floor lives, so the stands must not move.
    const auto [walk, isNew] = walks_.try_emplace({fromStand, toStand}, 0.0F);
    if (isNew && fromStand != toStand) {
        const StandPath path = LevelMgr::Instance().GetMovePosList(fromStand, toStand);
        for (std::size_t i = 1; i < path.size(); ++i) {
            walk->second += Distance(path[i - 1].selfVec, path[i].selfVec);
        }
    }
    return walk->second;
}

}  // namespace bellhop
