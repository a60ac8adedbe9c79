#include <fmt/format.h>

#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/analytics/StatsSource.h"

namespace bellhop {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

/// Answers whether the level had no such mark yet, and leaves one.
bool MarkFirstTime(const DataKey& mark, const LevelFacts& level) {
    const std::string id = fmt::format("{}_{}", level.chapter, level.levelId);
    const bool first = !DataUtils::HasKey(mark, id);
    if (first) {
        DataUtils::SaveData(mark, id, 0);
    }
    return first;
}

/// What the start and the end of a level both report.
StatsProperties StageProperties(const LevelFacts& level, const DataKey& firstTimeMark) {
    StatsValue::Texts boosters;
    for (const int type : level.boosters) {
        boosters.push_back(std::to_string(type));
    }
    return {{"is_first", MarkFirstTime(firstTimeMark, level)},
            {"stage_type", level.spur ? "spur" : "main"},
            {"chapter_id", level.chapter},
            {"stage_id", level.levelId},
            {"props_list", boosters},
            {"stage_goal", level.target},
            {"stage_limit", std::to_string(level.conditions)}};
}

}  // namespace

void DataCollectMgr::CollectLevelData(LevelReport status, int seconds) {
    // A level that runs without the rest of the game, in a bare scene, has nothing to describe it by.
    if (!isAPP || !StatsSource::Running()) {
        return;
    }
    const LevelFacts level = StatsSource::Get().CurrentLevel();
    const int milliseconds = seconds * kMillisecondsPerSecond;
    // The platform takes its reports whether or not the analytics have started.
    if (status == LevelReport::Start) {
        vurroCollect_.ReportVurroStartPlay(level.levelId);
    } else {
        vurroCollect_.ReportVurroEndPlay(level.levelId, static_cast<int>(status), milliseconds);
    }
    if (!Reporting()) {
        return;
    }
    if (status == LevelReport::Start) {
        CollectStats(DataCollectKey::EnterStage, StageProperties(level, PlayerPrefsKey::FirstEnterLevel));
    } else {
        CollectLevelEnd(level, status, milliseconds);
    }
}

void DataCollectMgr::CollectLevelEnd(const LevelFacts& level, LevelReport status, int milliseconds) {
    const bool won = status == LevelReport::Win;
    StatsProperties properties = StageProperties(level, PlayerPrefsKey::FirstFinishLevel);
    properties.insert({{"result", won ? "win" : "fail"},
                       {"magic_num", level.magicUses},
                       {"voice_num", level.voiceUses},
                       {"revive_num", level.revives},
                       {"yellow", level.yellowGuests},
                       {"red", level.redGuests},
                       {"order_lost", level.lostOrders},
                       {"custom_lost", level.lostGuests},
                       {"duration", milliseconds},
                       {"goal_result", std::to_string(level.targetProgress)}});
    if (!won) {
        properties["fail_reason"] = status == LevelReport::Quit ? "玩家退出" : level.failReason;
    }
    CollectStats(DataCollectKey::FinishStage, properties);
    if (won) {
        SetUserProperties(
            {{level.spur ? "bl_max_stage" : "max_stage", fmt::format("{}-{}", level.chapter, level.levelId)}});
    }
}

}  // namespace bellhop
