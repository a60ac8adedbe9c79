/*
 * Packs the claimed stars into the decimal digits of one number and derives from it, with the
 * progress, which star is next and whether it can be claimed.
 */
#include "liveops/task/Task.h"

#include <algorithm>

#include "framework/save/DataUtils.h"
#include "liveops/task/TaskConf.h"

namespace bellhop {

namespace {

constexpr int kStarPlaces[TaskConf::kStars] = {1, 10, 100};

int StarDigit(int received, int star) {
    // With 101 received, star 0 gives 1, star 1 gives 10 % 10 = 0 and star 2 gives 1.
    return received / kStarPlaces[star] % 10;
}

}  // namespace

Task Task::Load(const TaskConf& row) {
    return {&row, DataUtils::GetIntDataWithParam(PlayerPrefsKey::MAINTASKNUM, row.id),
            std::max(DataUtils::GetIntDataWithParam(PlayerPrefsKey::MAINTASKRECEVED, row.id), 0)};
}

void Task::Save() const {
    DataUtils::SaveData(PlayerPrefsKey::MAINTASKNUM, conf->id, num);
    DataUtils::SaveData(PlayerPrefsKey::MAINTASKRECEVED, conf->id, received);
}

bool Task::HasStar(int star) const {
    return StarDigit(received, star) == 1;
}

void Task::MarkStar(int star) {
    // Adds only what the digit lacks, so marking a star twice changes nothing: star 1 turns 1 into
    // 11, and 11 stays 11.
    received += (1 - StarDigit(received, star)) * kStarPlaces[star];
}

std::optional<int> Task::NextStar() const {
    const int stars = conf->type == TaskConf::Kind::Achievement ? TaskConf::kStars : 1;
    for (int star = 0; star < stars; ++star) {
        if (!HasStar(star)) {
            return star;
        }
    }
    return std::nullopt;
}

bool Task::Claimable() const {
    const std::optional<int> star = NextStar();
    // Stars are claimed in order, so a later goal that is also reached waits for the earlier star.
    return star && num >= conf->num[*star];
}

}  // namespace bellhop
