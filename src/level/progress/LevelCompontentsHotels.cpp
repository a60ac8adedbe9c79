// Going from one hotel to another.

#include "framework/time/TimerMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/entity/EntityMgr.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Seconds for the main window to close before a debug jump loads another hotel.
constexpr float kDebugJumpDelay = 1;

}  // namespace

void LevelCompontents::ChangeCurChapterId(int hotel) {
    curChapter_ = hotel;
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::ChapterId);
}

bool LevelCompontents::ChangeHotel(int hotel, bool spur, bool go) {
    return SwitchHotel(hotel, spur, go, CurPosition());
}

bool LevelCompontents::SwitchHotel(int hotel, bool spur, bool go, Position previous) {
    if (hotel == curChapter_ || !HotelConfigHepler::Instance().HasHotel(hotel)) {
        return false;
    }
    LeaveHotelFor(hotel);
    if (spur) {
        SetCurLevel(go ? curSpurLevel_ : curMainLevel_);
    } else {
        // The first hotel is open before anything is saved for it.
        SetMainLevel(std::max(GetChapterProgress(hotel), HotelIds::MainLevel(hotel, 1)));
    }
    LoadHotel(previous);
    return true;
}

void LevelCompontents::LeaveHotelFor(int hotel) {
    EntityMgr::Instance().ResetAllActor();
    ChangeCurChapterId(hotel);
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::HotelChanged;
}

void LevelCompontents::LoadHotel(Position previous) {
    // The previous hotel is still on screen but has lost its installations, so going back means loading it again.
    const auto goBack = [this, previous] {
        isSpurLevel_ = previous.onSpurRoad;
        curMainLevel_ = previous.mainLevel;
        SetCurLevel(previous.level);
        ChangeCurChapterId(previous.hotel);
        LevelMgr::Instance().LoadLevel();
    };
    LevelMgr::Instance().LoadLevel({this, goBack});
}

void LevelCompontents::GmSkipLevel(int hotelNumber, int levelNumber) {
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    const int hotel = HotelIds::FirstHotel + hotelNumber - 1;
    const int level = HotelIds::MainLevel(hotel, levelNumber);
    if (!tables.HasHotel(hotel) || !tables.HasLevel(level) || HotelIds::IsSpur(level)) {
        return;
    }
    const Position previous = CurPosition();
    SetMainLevel(level);
    if (hotel != curChapter_) {
        WindowMgr::Instance().CloseWin(WinName::Main);
        LeaveHotelFor(hotel);
        TimerMgr::Instance().AddTimer(kDebugJumpDelay, {this, [this, previous] { LoadHotel(previous); }});
    }
    for (int earlier = HotelIds::FirstHotel; earlier < hotel; ++earlier) {
        SaveChapterProgress(earlier, HotelIds::MainLevel(earlier, tables.GetHotelMainLevelCount(earlier) + 1));
    }
    SaveChapterProgress(hotel, level);
}

}  // namespace bellhop
