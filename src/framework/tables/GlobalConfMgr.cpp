/*
 * Turns the texts of the table's rows into typed values and serves most of them by reference.
 * Getters go through Parsed or Cached, which convert a row at the first request and keep the
 * result in parsed_; later calls reuse it. Padded then lengthens a list that is too short, and
 * Record does the same for one record in a list of lists. A bad row therefore gives zeros or empty
 * values and a log entry instead of stopping the caller.
 */
#include "framework/tables/GlobalConfMgr.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/core/ZLogger.h"
#include "framework/time/TimeUtils.h"

namespace bellhop {
namespace {

// The numbers of the level enums that pick an element of a row.
constexpr int kActorReceptionist = 1;
constexpr int kWaitYellow = 2;
constexpr int kWaitRed = 3;
constexpr int kTargetMatchKey = 3;
constexpr int kTargetLike = 4;
constexpr int kTargetSmile = 5;

constexpr float kSecondsPerMilli = 0.001F;

// Lengthens the cached list itself, so the same shortage is logged once: "5" read with atLeast 3
// stays {5, 0, 0} from then on.
template <class T>
const std::vector<T>& Padded(int id, std::vector<T>& list, std::size_t atLeast) {
    if (list.size() < atLeast) {
        ZLogger::LogError("global.csv, id {}: a list has {} numbers but needs {}", id, list.size(), atLeast);
        list.resize(atLeast);
    }
    return list;
}

/// The element that stands where `choice` does among `choices`; 0 for any other choice.
template <class T, class Choice>
T Pick(const std::vector<T>& list, Choice choice, std::initializer_list<Choice> choices) {
    // The list needs at least as many elements as there are choices, since only the choice is
    // checked here. With choices {2, 3}, choice 3 gives list[1].
    const auto found = std::ranges::find(choices, choice);
    return found == choices.end() ? T{} : list[found - choices.begin()];
}

// An entry with the words A, 3 and 5 gives A the levels {3, 5}. A window named in two entries
// collects the levels of both, and one without numbers gets an empty list.
bool ParseLevelsByWindow(std::string_view text, GlobalConfMgr::LevelsByWindow& windows) {
    for (const std::string_view entry : Split(text, '|')) {
        const std::vector<std::string_view> words = SplitWords(entry);
        if (words.empty()) {
            continue;
        }
        std::vector<int>& levels = windows[std::string(words[0])];
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (!ParseText(words[i], levels.emplace_back())) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// The key holds the type, so one row can be cached both as text and as numbers. Separators are not
// part of it: calls that read a row as the same type must pass the same ones, because the first
// call decides.
template <class T, class Parse>
T& GlobalConfMgr::Cached(int id, Parse parse) {
    std::any& slot = parsed_[{id, typeid(T)}];
    if (!slot.has_value()) {
        const GlobalConf* row = GetModel(id);
        // The slot gets a default value before the row is checked, so a missing row is logged once
        // and later calls find the slot filled.
        if (T& value = slot.emplace<T>(); !row) {
            ZLogger::LogError("global.csv has no id {}", id);
        } else if (!parse(row->param, value)) {
            ZLogger::LogError("global.csv, id {}, column 2: \"{}\" does not have this row's form", id, row->param);
            // Drops whatever parse had filled in before it failed.
            value = T{};
        }
    }
    // Map nodes do not move when others are added, so references handed out earlier stay valid.
    return std::any_cast<T&>(slot);
}

template <class T>
T& GlobalConfMgr::Parsed(int id, std::string_view separators) {
    return Cached<T>(id, [separators](std::string_view text, T& value) { return ParseText(text, value, separators); });
}

const std::string& GlobalConfMgr::GetText(int id) {
    return Parsed<std::string>(id);
}

int GlobalConfMgr::GetInt(int id) {
    return Parsed<int>(id);
}

float GlobalConfMgr::GetFloat(int id) {
    return Parsed<float>(id);
}

const GlobalConfMgr::Ints& GlobalConfMgr::GetInts(int id, std::size_t atLeast) {
    return Padded(id, Parsed<Ints>(id), atLeast);
}

const std::vector<float>& GlobalConfMgr::GetFloats(int id, std::size_t atLeast) {
    return Padded(id, Parsed<std::vector<float>>(id), atLeast);
}

const std::vector<std::string>& GlobalConfMgr::GetTexts(int id, char separator) {
    // The view covers the parameter itself, which lives long enough because Cached runs the parser
    // before returning and does not keep it.
    return Parsed<std::vector<std::string>>(id, {&separator, 1});
}

const std::vector<GlobalConfMgr::Ints>& GlobalConfMgr::GetRecords(int id, char separator) {
    return Parsed<std::vector<Ints>>(id, {&separator, 1});
}

const GlobalConfMgr::Ints& GlobalConfMgr::Record(int id, char separator, int index, std::size_t atLeast) {
    // Taken from Parsed because Padded must be able to resize the record, which the const result
    // of GetRecords would forbid.
    auto& records = Parsed<std::vector<Ints>>(id, {&separator, 1});
    if (index < 0 || index >= std::ssize(records)) {
        ZLogger::LogError("global.csv, id {}: there is no record {}", id, index);
        // Callers get a reference, so the zeros live in the manager, one list for each length
        // asked for.
        return zeros_.try_emplace(atLeast, atLeast, 0).first->second;
    }
    return Padded(id, records[index], atLeast);
}

float GlobalConfMgr::Draw(int id) {
    const std::vector<float>& range = GetFloats(id, 2);
    return Random::Level().Range(range[0], range[1]);
}

const GlobalConfMgr::Ints& GlobalConfMgr::GetReLiveCost(int costtp) {
    return Record(GlobalId::ReLiveCost, '|', costtp, 1);
}

float GlobalConfMgr::GetCharacterSpeed(int actorType) {
    return GetFloats(GlobalId::CharacterSpeed, 2)[actorType == kActorReceptionist ? 1 : 0];
}

float GlobalConfMgr::GetGuestAniTime(std::string_view aniName) {
    // Choice is spelled out because the literals would not deduce to string_view.
    return Pick<float, std::string_view>(GetFloats(GlobalId::GuestAniTime, 3), aniName, {"happy", "angry", "get"});
}

int GlobalConfMgr::GetPatienceGold(int waitType) {
    return Pick(GetInts(GlobalId::PatienceGold, 2), waitType, {kWaitYellow, kWaitRed});
}

float GlobalConfMgr::GetSteamerAddTime() {
    return static_cast<float>(GetInt(GlobalId::SteamerAddTime)) * kSecondsPerMilli;
}

int GlobalConfMgr::GetTargetUnlockLevel(int targetTpye) {
    // The row's order differs from the numeric order: type 4 reads element 0, type 5 element 1 and
    // type 3 element 2.
    return Pick(GetInts(GlobalId::TargetUnlockLevel, 3), targetTpye, {kTargetLike, kTargetSmile, kTargetMatchKey});
}

bool GlobalConfMgr::CheckNoDoubleGoldLevel(int level) {
    // Both ends count: "5,8|12,12" covers levels 5 to 8 and level 12, but not 9.
    return std::ranges::any_of(Parsed<std::map<int, int>>(GlobalId::NoDoubleGoldLevel, "|,"),
                               [level](const auto& range) { return range.first <= level && level <= range.second; });
}

bool GlobalConfMgr::NotShowTargetWin(int curLevel) {
    // No minimum length is asked for, so a missing row gives an empty list and matches no level.
    return std::ranges::count(GetInts(GlobalId::NotShowTargetWin), curLevel) > 0;
}

bool GlobalConfMgr::NotShowLevelDataWin(int curLevel) {
    return std::ranges::count(GetInts(GlobalId::NotShowLevelDataWin), curLevel) > 0;
}

int GlobalConfMgr::GetOpenUpAndLevel(int tp) {
    return Pick(GetInts(GlobalId::OpenUpAndLevel, 2), tp, {0, 1});
}

const GlobalConfMgr::LevelsByWindow& GlobalConfMgr::NotAutoWinWithLevel() {
    return Cached<LevelsByWindow>(GlobalId::NotAutoWinWithLevel, ParseLevelsByWindow);
}

DateTime GlobalConfMgr::CycleActivityStartDay() {
    return TimeUtils::StringToDateTime(GetText(GlobalId::CycleActivityStartDay));
}

const GlobalConfMgr::Ints* GlobalConfMgr::GetCurFreeGiftCfg(int idx) {
    // Checked first so that an index past the last gift gives null without the error that Record
    // would log.
    const bool exists = idx >= 0 && idx < std::ssize(GetRecords(GlobalId::FreeGift));
    return exists ? &Record(GlobalId::FreeGift, '|', idx, 2) : nullptr;
}

const GlobalConfMgr::Ints& GlobalConfMgr::GetBattlePassScore(int mode) {
    return Record(GlobalId::BattlePassScore, ';', mode, 3);
}

const GlobalConfMgr::Ints& GlobalConfMgr::GetBattlePassBuyLv(int index) {
    return Record(GlobalId::BattlePassBuyLv, ';', index, 2);
}

}  // namespace bellhop
