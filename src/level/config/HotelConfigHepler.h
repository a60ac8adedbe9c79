#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "level/config/ActorType.h"
#include "level/config/GuestOrderConf.h"
#include "level/config/HotelInstallationConf.h"
#include "level/config/InstallationRecommend.h"
#include "level/config/LevelConf.h"
#include "level/config/NeedConf.h"
#include "level/config/OrderType.h"

namespace bellhop {

struct HotelsConf;

/// The five tables that each hotel has. Each is read when first asked for, and its rows last for the rest of the run.
class HotelConfigHepler : public Singleton<HotelConfigHepler> {
public:
    bool HasHotel(int hotel) const;

    /// The current hotel's row of the table "chapter".
    const HotelsConf& CurHotel() const;

    /// A hotel's main and spur levels, in table order.
    const std::vector<LevelConf>& GetLevelConfs(int hotel);

    /// Null, after a warning, for a level that does not exist. HasLevel asks without the warning.
    const LevelConf* GetLevelConf(int level);
    bool HasLevel(int level);
    int GetHotelMainLevelCount(int hotel);

    /// Whether a hotel's main road can stand at `level`: one of its main levels, or the one past the last, where a
    /// finished road stands.
    bool IsMainRoadPosition(int hotel, int level);
    /// The same for the spur road, which runs on from hotel to hotel.
    bool IsSpurRoadPosition(int level);

    /// How many hotels have a spur road.
    int GetSpurHotelCount();

    /// Null, after an error, for an installation or a need that does not exist.
    const HotelInstallationConf* GetHotelInstallationConf(int id);
    /// The same without the error, for an id from outside.
    const HotelInstallationConf* FindInstallationConf(int id);
    const NeedConf* GetNeedConf(int id);

    const std::vector<HotelInstallationConf>& GetHotelInstallationConfByChapterId(int hotel);
    const std::vector<NeedConf>& GetHotelNeedConfs(int hotel);
    const std::vector<GuestOrderConf>& GetHotelGuestOrderConfs(int hotel);

    /// The upgrades that a hotel recommends, the most urgent first.
    const std::vector<InstallationRecommend>& GetHotelRecommend(int hotel);

    /// The sprite that shows need or product `id` at a stop of that kind, at the current upgrade levels.
    std::string GetNeedResPath(int id, OrderType stop);

    /// The current hotel's numbers.
    float GetCharacterScale(ActorType actor) const;
    float GetMoveSpeed(ActorType actor) const;
    int GetHotelMatchKeyGold() const;

    /// The current level's target in words.
    std::string GetCurTargetTitle() const;
    std::string GetCurTargetDes() const;

private:
    template <class Row>
    using ByHotel = std::map<int, std::vector<Row>>;

    std::string ProductResPath(int id);
    bool IsRoadPosition(int level);

    ByHotel<LevelConf> levelConfs_;
    ByHotel<HotelInstallationConf> hotelInstallationConfs_;
    ByHotel<NeedConf> needConfs_;
    ByHotel<InstallationRecommend> recommend_;
    ByHotel<GuestOrderConf> guestOrderConfs_;
};

}  // namespace bellhop
