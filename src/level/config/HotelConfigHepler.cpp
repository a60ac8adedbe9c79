/*
 * Looks up hotel configuration, parsing a hotel's tables when they are first asked for and keeping
 * them afterwards. Lookups by id first derive the hotel from the id, then search that hotel's
 * table. The results are references and pointers into the cached tables, so the caches must not be
 * cleared or reordered while callers hold them. Scale, speed and key gold come from the current
 * chapter's hotel instead.
 */
#include "level/config/HotelConfigHepler.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/ZLogger.h"
#include "framework/tables/TableParser.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {
namespace {

// try_emplace inserts an empty list and tells whether the hotel is new, so hotel 3 with kind
// "level" parses "Chapter3_level" once. An empty result is kept too and not parsed again. Adding
// hotels to the map leaves earlier references valid.
template <class Row>
std::vector<Row>& HotelTable(std::map<int, std::vector<Row>>& cache, int hotel, std::string_view kind) {
    const auto [entry, isNew] = cache.try_emplace(hotel);
    if (isNew) {
        entry->second = TableParser::Parse<Row>(fmt::format("Chapter{}_{}", hotel, kind));
    }
    return entry->second;
}

// Answers null when no row matches, and the first row if an id occurs twice.
template <class Row>
const Row* RowWithId(const std::vector<Row>& rows, int id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found != rows.end() ? &*found : nullptr;
}

// A factor left out of the table counts as 1, which changes nothing when multiplied.
float FactorAt(const std::vector<float>& factors, std::size_t index) {
    return index < factors.size() ? factors[index] : 1;
}

}  // namespace

bool HotelConfigHepler::HasHotel(int hotel) const {
    return HotelsConfMgr::Instance().Find(hotel) != nullptr;
}

const HotelsConf& HotelConfigHepler::CurHotel() const {
    // Stands in when the current chapter has no row, so callers get a reference without a null
    // check.
    static const HotelsConf kNoHotel;
    const HotelsConf* hotel = HotelsConfMgr::Instance().GetModel(LevelCompontents::Instance().CurChapter());
    return hotel ? *hotel : kNoHotel;
}

const std::vector<LevelConf>& HotelConfigHepler::GetLevelConfs(int hotel) {
    return HotelTable(levelConfs_, hotel, "level");
}

const LevelConf* HotelConfigHepler::GetLevelConf(int level) {
    const LevelConf* row = RowWithId(GetLevelConfs(HotelIds::HotelOf(level)), level);
    if (!row) {
        ZLogger::LogWarning("没有关卡：{0}配置", level);
    }
    return row;
}

// Same search as GetLevelConf without the warning, for ids that may well not exist.
bool HotelConfigHepler::HasLevel(int level) {
    return RowWithId(GetLevelConfs(HotelIds::HotelOf(level)), level) != nullptr;
}

int HotelConfigHepler::GetHotelMainLevelCount(int hotel) {
    return static_cast<int>(
        std::ranges::count_if(GetLevelConfs(hotel), [](const LevelConf& row) { return !HotelIds::IsSpur(row.id); }));
}

bool HotelConfigHepler::IsMainRoadPosition(int hotel, int level) {
    return HotelIds::HotelOf(level) == hotel && !HotelIds::IsSpur(level) && IsRoadPosition(level);
}

bool HotelConfigHepler::IsSpurRoadPosition(int level) {
    return HotelIds::IsSpur(level) && IsRoadPosition(level);
}

bool HotelConfigHepler::IsRoadPosition(int level) {
    const int hotel = HotelIds::HotelOf(level);
    // Checked before the level table is touched, so an unknown hotel causes no attempt to parse
    // one.
    if (!HasHotel(hotel)) {
        return false;
    }
    const bool spur = HotelIds::IsSpur(level);
    int last = 0;
    for (const LevelConf& row : GetLevelConfs(hotel)) {
        // Main and spur levels are numbered apart; mixing them would let a spur id set the end of
        // the main road.
        if (HotelIds::IsSpur(row.id) != spur) {
            continue;
        }
        if (row.id == level) {
            return true;
        }
        last = std::max(last, row.id);
    }
    // Besides existing levels, the place just past the last one counts: if the highest id is n, n
    // + 1 passes and n + 2 does not. A road without any rows has no such place.
    return last != 0 && level == last + 1;
}

// A hotel counts if it has a first spur level. Asking loads the level tables of all hotels.
int HotelConfigHepler::GetSpurHotelCount() {
    return static_cast<int>(
        std::ranges::count_if(HotelsConfMgr::Instance().GetAllModel(),
                              [this](const HotelsConf& row) { return HasLevel(HotelIds::SpurLevel(row.id, 1)); }));
}

// The quiet lookup: an unknown hotel or id gives null without the error that
// GetHotelInstallationConf logs.
const HotelInstallationConf* HotelConfigHepler::FindInstallationConf(int id) {
    const int hotel = HotelIds::HotelOf(id);
    return HasHotel(hotel) ? RowWithId(GetHotelInstallationConfByChapterId(hotel), id) : nullptr;
}

const HotelInstallationConf* HotelConfigHepler::GetHotelInstallationConf(int id) {
    const HotelInstallationConf* row = RowWithId(GetHotelInstallationConfByChapterId(HotelIds::HotelOf(id)), id);
    if (!row) {
        ZLogger::LogError("不存在设施：{0}的配置", id);
    }
    return row;
}

const NeedConf* HotelConfigHepler::GetNeedConf(int id) {
    const NeedConf* row = RowWithId(GetHotelNeedConfs(HotelIds::HotelOfNeed(id)), id);
    if (!row) {
        ZLogger::LogError("不存在需求：{0}的配置", id);
    }
    return row;
}

const std::vector<HotelInstallationConf>& HotelConfigHepler::GetHotelInstallationConfByChapterId(int hotel) {
    return HotelTable(hotelInstallationConfs_, hotel, "installation");
}

const std::vector<NeedConf>& HotelConfigHepler::GetHotelNeedConfs(int hotel) {
    return HotelTable(needConfs_, hotel, "need");
}

const std::vector<GuestOrderConf>& HotelConfigHepler::GetHotelGuestOrderConfs(int hotel) {
    return HotelTable(guestOrderConfs_, hotel, "customers");
}

const std::vector<InstallationRecommend>& HotelConfigHepler::GetHotelRecommend(int hotel) {
    // Has to be asked before HotelTable, which creates the entry. The sort then runs once, and
    // rows of equal order keep their table order.
    const bool isNew = !recommend_.contains(hotel);
    std::vector<InstallationRecommend>& rows = HotelTable(recommend_, hotel, "recommend");
    if (isNew) {
        std::ranges::stable_sort(rows, {}, &InstallationRecommend::order);
    }
    return rows;
}

// Staff share the first scale and guests take the second; other actors keep their size.
float HotelConfigHepler::GetCharacterScale(ActorType actor) const {
    switch (actor) {
        case ActorType::Receptionist:
        case ActorType::Waiter:
            return FactorAt(CurHotel().scale, 0);
        case ActorType::Guest:
            return FactorAt(CurHotel().scale, 1);
        default:
            return 1;
    }
}

// The speed list has its own order, waiter before receptionist, and unlike the scales gives the
// two separate entries.
float HotelConfigHepler::GetMoveSpeed(ActorType actor) const {
    switch (actor) {
        case ActorType::Waiter:
            return FactorAt(CurHotel().speed, 0);
        case ActorType::Receptionist:
            return FactorAt(CurHotel().speed, 1);
        case ActorType::Guest:
            return FactorAt(CurHotel().speed, 2);
        case ActorType::Chef:
            return FactorAt(CurHotel().speed, 3);
        default:
            return 1;
    }
}

int HotelConfigHepler::GetHotelMatchKeyGold() const {
    return CurHotel().programkey;
}

}  // namespace bellhop
