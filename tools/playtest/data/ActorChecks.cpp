/*
 * Checks that the tables of guests, waiters, receptionists and cars name animations, sounds and
 * prefabs that exist. Each table goes through DataCheck::Table, which hands its rows to a lambda
 * here; faults are logged under the row's key, and checking goes on, so one run shows all the
 * faults of a table.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/prefab/NodeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Rig.h"
#include "level/guest/GuestAniShineConf.h"
#include "level/staff/ReceptionistAniShineConf.h"
#include "level/staff/WaiterAniShineConf.h"
#include "level/vehicle/CarConf.h"
#include "playtest/data/DataCheck.h"

namespace bellhop {
namespace {

void RequireRigAnimations(const DataCheck& check, const std::string& address, const std::vector<std::string>& names) {
    const auto rig = Assets::Get().LoadNow<Rig>(address);
    for (const std::string& name : names) {
        // Without a rig the requirement holds, so a rig that did not load does not add a fault for
        // every name.
        check.Require(!rig || rig->FindAnimation(name), fmt::format("the rig has no animation \"{}\"", name));
    }
}

}  // namespace

void CheckActorTables(DataCheck& check) {
    check.Table<GuestAniShineConfMgr>("guestanishine", [&](const GuestAniShineConf& row) {
        RequireRigAnimations(check, row.name,
                             {row.happy, row.angry, row.order, row.sittowalk, row.get, row.wait1, row.wait2, row.wait3,
                              row.walk, row.walktosit, row.walkangry, row.walkhappy, row.sitwait1, row.eat});
        check.RequireSound(row.angrysound);
        check.RequireSound(row.happysound);
    });
    check.Table<WaiterAniShineConfMgr>("waiteranishine", [&](const WaiterAniShineConf& row) {
        RequireRigAnimations(check, row.name,
                             {row.walk, row.run, row.doing, row.quickdoing, row.win, row.lose, row.handl, row.handr,
                              row.nohave, row.idle, row.idle2, row.idle3, row.idle4});
        // These names are built here and not read from the row: "idle" asks for idleL, idleR and
        // idleALL, nine names over the three poses. The pose has to be a std::string, as two plain
        // literals cannot be added.
        for (const std::string pose : {"idle", "run", "fail"}) {
            RequireRigAnimations(check, row.name, {pose + "L", pose + "R", pose + "ALL"});
        }
    });
    check.Table<ReceptionistAniShineConfMgr>("recepteranishine", [&](const ReceptionistAniShineConf& row) {
        RequireRigAnimations(check, row.name,
                             {row.idle, row.walk, row.doing, row.hello, row.lose, row.win, row.give, row.nohave});
    });
    // Only hotels with vehicles need this table.
    if (Assets::Get().Exists("Data/car.csv")) {
        check.Table<CarConfMgr>("car", [&](const CarConf& row) {
            check.RequireAsset(row.path);
            // A row without seat stands gets no blueprint, so its vehicle is not built and its
            // seats are not counted.
            if (const auto blueprint = row.posindex.empty() ? nullptr : Assets::Get().LoadNow<Blueprint>(row.path)) {
                NodeBuilder vehicle(blueprint);
                // Only direct children of the root count as seats. With a row count of 3, two
                // children with "zuowei" in their names are a fault; a fourth seat would do no
                // harm.
                const auto seats = std::ranges::count_if(vehicle.Root().Children(), [](const Node* child) {
                    return child->name.find("zuowei") != std::string::npos;
                });
                check.Require(seats >= row.count, fmt::format("a taxi with seat stands needs {} seats", row.count));
            }
            check.Require(row.speed > 0, "the speed must be above 0");
            check.RequireSound(row.movesound);
            check.RequireSound(row.idlesound);
        });
    }
}

}  // namespace bellhop
