#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "level/config/OrderType.h"

namespace bellhop {

class AttachControl;
class GameDriver;
class Guest;
class Lodging;

/// Something that is asked of the staff, as the screen shows it: a bubble, a dirty room, an empty shelf.
struct Job {
    AttachControl* stop = nullptr;
    /// What the waiter must bring; 0 when someone only has to come.
    int item = 0;
    /// Seconds until the ring leaves green, and until it runs out.
    float greenFor = 1000;
    float patientFor = 1000;
    /// How much each second of waiting matters.
    float weight = 1;
};

/// Reads the running level as a player sees it. It changes nothing.
class Floor {
public:
    /// Looks again. A new job counts only once it has been on the screen for the time that it takes to notice it.
    void Look(const GameDriver& driver, double noticeSeconds);

    std::vector<Job> waiterJobs;
    std::vector<Job> deskJobs;

    /// The stops that the waiter goes through to get an item, in order; empty when nothing makes it.
    static std::vector<AttachControl*> Recipe(int item);
    /// What that stop hands out on the way to `item`.
    static int ProductOf(const AttachControl& stop, int item);
    /// Portions of the item that wait at its source; plenty for a source that never runs out.
    static int Stock(const AttachControl& source, int item);

    /// The stop of the room or table to give a guest now; null when none will do yet.
    static AttachControl* LodgingFor(const Guest& guest);

    /// The length of the walk between two stands.
    float Walk(int fromStand, int toStand);

private:
    void LookAtGuest(AttachControl& stop, const Guest& guest);
    void LookAtInstallation(AttachControl& stop);
    void LookAtKitchens();
    bool Wanted(int item) const;

    /// The frame at which each job was first seen.
    std::map<std::pair<const AttachControl*, int>, std::int64_t> firstSeen_;
    std::map<std::pair<int, int>, float> walks_;
};

}  // namespace bellhop
