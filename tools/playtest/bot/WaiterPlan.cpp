/*
 * Searches the orders in which the waiter could do a few chosen jobs, and keeps the first stop of
 * the cheapest. The constructor does all the work: ChooseErrands picks the jobs and matches them
 * with what the hands hold, then Search goes through the orders depth first, dropping a branch
 * once it costs as much as the best so far. The cost is the time spent, times the weight of the
 * jobs still open, plus fines for lateness.
 */
#include "playtest/bot/WaiterPlan.h"

#include <algorithm>

#include "level/installation/HotelInstallationModel.h"
#include "level/installation/Lodging.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

/// As many jobs as a person keeps in mind.
constexpr std::size_t kJobsInMind = 4;
constexpr float kSecondsPerTap = 0.2F;
/// Costs, in seconds of one guest's waiting.
constexpr float kLeavesGreenCost = 3;
constexpr float kLeavesGreenCostWhenItMatters = 20;
constexpr float kAngerCost = 60;

}  // namespace

WaiterPlan::WaiterPlan(Floor& floor, const Character& waiter, bool greenMatters)
    : floor_(floor),
      waiter_(waiter),
      greenMatters_(greenMatters),
      spare_{waiter.leftHanderId.Value(), waiter.rightHanderId.Value()} {
    // Counted before ChooseErrands, which also writes 0 for a hand whose thing it claims, though
    // that hand stays full.
    const auto freeHands = static_cast<int>(std::ranges::count(spare_, 0));
    ChooseErrands();
    if (freeHands == 0 && std::ranges::count(spare_, 0) == 0) {
        outOfHands_ = std::erase_if(errands_, [](const Errand& errand) { return errand.job.item != 0; }) > 0;
    }
    Search(waiter.curPosIndex, freeHands, 0, 0, nullptr);
}

void WaiterPlan::ChooseErrands() {
    std::vector<Job> jobs = floor_.waiterJobs;
    // The weight shortens the patience: 30 seconds at weight 2 sort as 15, ahead of 20 seconds at
    // weight 1.
    std::ranges::stable_sort(jobs, {}, [](const Job& job) { return job.patientFor / job.weight; });
    for (const Job& job : jobs) {
        Errand errand{job, Floor::Recipe(job.item)};
        // A job whose thing is already in hand is taken beyond the limit, or that hand would count
        // as holding something unwanted.
        if (TakeUp(errand) && (errand.done > 0 || errands_.size() < kJobsInMind)) {
            errand.stops.push_back(job.stop);
            errands_.push_back(std::move(errand));
        }
    }
}

bool WaiterPlan::TakeUp(Errand& errand) {
    const int item = errand.job.item;
    if (item == 0) {
        return true;
    }
    // Goes from the last source back, to find the furthest step already reached. With two sources,
    // holding the second's product gives 2, and only the job's own stop is left to visit.
    for (errand.done = errand.stops.size(); errand.done > 0; --errand.done) {
        const auto held = std::ranges::find(spare_, Floor::ProductOf(*errand.stops[errand.done - 1], item));
        if (held != spare_.end()) {
            *held = 0;
            return true;
        }
    }
    if (errand.stops.empty()) {
        return false;
    }
    const AttachControl& source = *errand.stops.front();
    const int portion = Floor::ProductOf(source, item);
    const auto claimed = std::ranges::count_if(errands_, [&](const Errand& other) {
        return other.done == 0 && other.stops.front() == &source && Floor::ProductOf(source, other.job.item) == portion;
    });
    // With a stock of 2 and two errands yet to fetch the same portion, a third is refused.
    return claimed < Floor::Stock(source, portion);
}

void WaiterPlan::Search(int stand, int freeHands, float time, float cost, AttachControl* first) {
    float waiting = 0;
    for (const Errand& errand : errands_) {
        waiting += errand.Finished() ? 0 : errand.job.weight;
    }
    if (waiting == 0) {
        best_ = first;
        bestCost_ = cost;
        return;
    }
    for (Errand& errand : errands_) {
        const bool carries = errand.job.item != 0;
        if (errand.Finished() || (carries && errand.done == 0 && freeHands == 0)) {
            continue;
        }
        AttachControl& stop = *errand.stops[errand.done++];
        const float walk = floor_.Walk(stand, stop.rolePosIndex) / waiter_.GetSpeed() + kSecondsPerTap;
        const float spent = walk + WorkSeconds(stop);
        // Everyone still waiting pays for the whole leg: open weights of 1 and 2 make 1.5 seconds
        // cost 4.5. Lateness is judged on arrival, before the work there.
        const float total = cost + waiting * spent + (errand.Finished() ? Lateness(errand.job, time + walk) : 0);
        // A hand fills at an errand's first source and empties at its last stop; the sources
        // between keep the same hand.
        const int hands = freeHands + (carries && errand.Finished() ? 1 : 0) - (carries && errand.done == 1 ? 1 : 0);
        if (total < bestCost_) {
            Search(stop.rolePosIndex, hands, time + spent, total, first ? first : &stop);
        }
        // The errands are shared by all branches, so the step is taken back before the next one is
        // tried.
        --errand.done;
    }
}

float WaiterPlan::Lateness(const Job& job, float time) const {
    const float greenCost = greenMatters_ ? kLeavesGreenCostWhenItMatters : kLeavesGreenCost;
    return (job.greenFor > 0 && time > job.greenFor ? greenCost : 0) + (time > job.patientFor ? kAngerCost : 0);
}

float WaiterPlan::WorkSeconds(const AttachControl& stop) {
    constexpr float kParkingSeconds = 3;
    if (stop.attachType == OrderType::Valet) {
        return kParkingSeconds;
    }
    const auto* lodging = stop.InstallationAs<Lodging>();
    const bool works =
        lodging ? lodging->IsDirty() : stop.bindSceneThing->handMake || stop.attachType == OrderType::PostOrder;
    return works ? stop.GetWorkTime() : 0;
}

}  // namespace bellhop
