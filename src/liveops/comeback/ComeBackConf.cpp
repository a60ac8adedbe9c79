/*
 * Builds the event's settings from one row of the feature table: the level limit comes from its
 * own column, the other five from the list in `param`.
 */
#include "liveops/comeback/ComeBackConf.h"

#include <vector>

#include "framework/core/ParseText.h"
#include "framework/core/ZLogger.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/feature/FunctionOpenConf.h"

namespace bellhop {

std::optional<ComeBackConf> ComeBackConf::Read() {
    const FunctionOpenConf* row = FunctionOpenCompontents::Instance().GetConf(FunctionOpenType::ComeBack);
    if (!row) {
        return std::nullopt;
    }
    // The enumerators are positions in `param`, so their order must match the table's, and
    // kEntries, being last, comes to 5.
    enum Entry { kGiftHours, kChallengeHours, kLevels, kGiftPack, kChallengePack, kEntries };
    std::vector<std::string> param;
    ComeBackConf conf;
    // The size is tested before any entry is indexed, and && keeps that order. Entries beyond the
    // fifth are ignored.
    const bool sound =
        ParseText(row->param, param) && param.size() >= kEntries && ParseText(param[kGiftHours], conf.giftHours) &&
        ParseText(param[kChallengeHours], conf.challengeHours) && ParseText(param[kLevels], conf.totalPassLevelNum);
    if (!sound) {
        ZLogger::LogError("functionopen.csv, id {}: \"{}\" is not three numbers and two packs", row->id, row->param);
        return std::nullopt;
    }
    conf.limit = row->limit;
    conf.comeBackGiftId = param[kGiftPack];
    conf.passLevelGiftId = param[kChallengePack];
    return conf;
}

}  // namespace bellhop
