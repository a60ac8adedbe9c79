#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/Lodging.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Waiter.h"
#include "level/stop/AttachControl.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/support/GameTest.h"

namespace bellhop {

/// The fixture for what moves in a level: a bare hotel along one corridor, laid out in HotelTest.cpp, in a running
/// level without windows.
class HotelTest : public GameTest {
protected:
    static constexpr int kRoomA = 11002;
    static constexpr int kRoomB = 11003;
    static constexpr int kTowel = 11005;
    static constexpr int kMelon = 11006;
    static constexpr int kSideDish = 11007;
    static constexpr int kBath = 11008;
    /// The first patience gear everywhere, and the time that the side dish stays fresh.
    static constexpr float kWaitSeconds = 10;

    struct LevelSetup {
        /// Each guest's cells from `path` on, in order of arrival; all ask for room A.
        std::vector<std::string> guests;
        int conditions = 0;
        /// The gold that wins.
        int targetNum = 1;
        /// The cells of the "car" row from `count` on.
        std::string car;
        /// Additions to the hotel: `stop` elements, which come before its own, nodes, and rows of its table.
        std::string stops;
        std::string things;
        std::string installations;
    };

    /// Loads the hotel and begins the level.
    void Begin(const LevelSetup& setup);

    static AttachControl& Stop(std::string_view name);
    static Lodging& RoomAt(std::string_view stop) { return *Weak(Stop(stop).InstallationAs<Lodging>()); }
    static void Tap(std::string_view stop) { Stop(stop).OnCick(); }
    static Guest& GuestNo(int id) { return *Weak(Entities().GetGuestById(id)); }

    void Until(const std::function<bool()>& condition, double seconds = 60);

    /// Waits until a guest stands at the front of the stop and shows a need.
    Guest& AwaitNeed(std::string_view stop);
    void AwaitWaiter();
    void AwaitEmptyHotel();

    /// Has the receptionist greet the guest at the desk and gives it the room.
    void CheckIn(std::string_view room);

    /// Lets the clock run out within the next second.
    void RunOutOfTime();

    static EntityMgr& Entities() { return EntityMgr::Instance(); }
    static FightLogic& Fight() { return FightLogic::Instance(); }
    static LevelCompontents& Level() { return LevelCompontents::Instance(); }
    static Waiter& TheWaiter() { return *Entities().waiter; }

    /// Holds the hotel's tables and, below "assets", its prefabs and rigs.
    ScratchFolder content;

private:
    void WriteTables(const LevelSetup& setup) const;
    void WriteAssets(const LevelSetup& setup) const;

    int waits_ = 0;
};

}  // namespace bellhop
