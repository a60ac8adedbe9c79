/*
 * Fills a contest row from the table and repairs it where its getters would have nothing to
 * return. SetProperty reads the columns in order, handing the simulation paces to ParsePace, then
 * checks the lists that Goal, TicketPack and the picture and text getters index without a check of
 * their own.
 */
#include "liveops/league/GatherConf.h"

#include "engine/core/Random.h"
#include "liveops/league/PackSteps.h"

namespace bellhop {
namespace {

constexpr std::size_t kPictures = 3;
constexpr std::size_t kTexts = 2;

bool ParsePace(std::string_view cell, CollectivePace& pace) {
    std::vector<int> n;
    if (!ParseText(cell, n) || n.size() != 5 || n[0] <= 0) {
        return false;
    }
    pace = {.stepSeconds = n[0], .caughtUp = {n[1], n[2]}, .live = {n[3], n[4]}};
    return true;
}

bool ParsePace(std::string_view cell, RobotPace& pace) {
    // The order of the nine numbers matters: 60,1,3,2,5,600,4,2,3 gives steps of 60 and 600
    // seconds, gains of 1 to 3 and boosted ones of 2 to 5, 4 resting, 2 leaders and 3 boosted
    // steps.
    std::vector<int> n;
    if (!ParseText(cell, n) || n.size() != 9 || n[0] <= 0 || n[5] <= 0 || n[7] < 0) {
        return false;
    }
    pace = {.onlineSeconds = n[0],
            .offlineSeconds = n[5],
            .normal = {n[1], n[2]},
            .boosted = {n[3], n[4]},
            .resting = n[6],
            .leaders = n[7],
            .boostedSteps = n[8]};
    return true;
}

}  // namespace

int GainRange::Draw() const {
    // The upper end of Range is exclusive, so a range of 2 to 4 calls Range(2, 5).
    return Random::Range(least, most + 1);
}

void GatherConf::SetProperty(TableRow& row) {
    row.Read(id, target, nums, gifts, res, language, Unread{}, Converted{[this](std::string_view cell) {
                 hasall = cell == "1";
                 return true;
             }},
             Converted{[this](std::string_view cell) { return ParsePackSteps(cell, allscoregress, allScoreGifts); }},
             Converted{[this](std::string_view cell) { return ParsePace(cell, robot); }},
             Converted{[this](std::string_view cell) { return ParsePace(cell, rankrobot); }});
    // The empty test comes first, as Goal reads the last element.
    if (nums.empty() || Goal() <= 0 || gifts.empty() || res.size() < kPictures || language.size() < kTexts) {
        row.Fail("needs a goal above 0, a pack, three pictures and two texts");
        // Resizing keeps the entries that were read and pads with empty ones, while the goal is
        // replaced by 1.
        nums = {1};
        gifts.resize(1);
        res.resize(kPictures);
        language.resize(kTexts);
    }
    if (hasall && allscoregress.empty()) {
        row.Fail("lists no collective goal");
        hasall = false;
    }
}

}  // namespace bellhop
