#pragma once

#include <optional>
#include <string>

namespace bellhop {

/// The settings of the come-back event, which are kept in its row of the table "functionopen".
struct ComeBackConf {
    /// Nothing without the row, and nothing after an error in the log when its `param` is malformed.
    static std::optional<ComeBackConf> Read();

    /// The event exists for players who are past this main level.
    int limit = 0;
    /// The absences above which a stuck player gets the gift, and from which anybody gets the challenge.
    double giftHours = 0;
    double challengeHours = 0;
    int totalPassLevelNum = 0;
    /// The reward packs of the gift and of the challenge.
    std::string comeBackGiftId;
    std::string passLevelGiftId;
};

}  // namespace bellhop
