#pragma once

#include <array>
#include <limits>
#include <vector>

#include "playtest/bot/Floor.h"

namespace bellhop {

class Character;

/// Works out where to send the waiter next: it tries the orders in which the few most pressing jobs could be done with
/// two hands, and takes the first step of the best.
class WaiterPlan {
public:
    /// `greenMatters` when the level's target is earned only by serving in green.
    WaiterPlan(Floor& floor, const Character& waiter, bool greenMatters);

    /// Null when there is nothing that he can do.
    AttachControl* NextStop() const { return best_; }

    /// Both hands hold things that nobody wants, while something else is wanted.
    bool OutOfHands() const { return outOfHands_; }

private:
    struct Errand {
        Job job;
        /// The sources in order, then the job's own stop.
        std::vector<AttachControl*> stops;
        std::size_t done = 0;

        bool Finished() const { return done == stops.size(); }
    };

    void ChooseErrands();
    bool TakeUp(Errand& errand);
    void Search(int stand, int freeHands, float time, float cost, AttachControl* first);
    float Lateness(const Job& job, float time) const;
    static float WorkSeconds(const AttachControl& stop);

    Floor& floor_;
    const Character& waiter_;
    bool greenMatters_;
    /// What the hands hold that no errand has claimed.
    std::array<int, 2> spare_;
    std::vector<Errand> errands_;
    bool outOfHands_ = false;
    AttachControl* best_ = nullptr;
    float bestCost_ = std::numeric_limits<float>::max();
};

}  // namespace bellhop
