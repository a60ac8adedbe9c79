/*
 * Turns one hotel's sector into its place on the wheel and fills its stones. Init must run first,
 * since it sets the root and the cells that everything else uses; UpdateData then picks the hotel,
 * and the angle and cell lookups answer for the hotel given last.
 */
#include "hub/spur/SpurChapterLevelData.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr std::size_t kLeftTurningCell = 11;
constexpr std::size_t kRightTurningCell = 12;

}  // namespace

void SpurChapterLevelData::Init(Node& root) {
    root_ = &root;
    int child = 1;
    for (SpurLevelCell& cell : levels_) {
        cell.Init(root.Child(child++));
    }
}

void SpurChapterLevelData::UpdateData(int chapterid) {
    tempChapterId_ = chapterid;
    // Node rotation runs against wheel angles, hence the minus: a hotel two after the first starts
    // at 43 degrees and gets a rotation of -43.
    root_->placement.rotation = -StartAngle(chapterid);
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    // This also guards the hotel row dereferenced below. A hidden sector still takes the new hotel
    // id and rotation, but its cells keep their former levels.
    const bool hasRoad = tables.HasHotel(chapterid) && tables.HasLevel(HotelIds::SpurLevel(chapterid, 1));
    root_->SetActive(hasRoad);
    if (!hasRoad) {
        return;
    }
    const LevelCompontents& progress = LevelCompontents::Instance();
    const HotelsConf& hotel = *HotelsConfMgr::Instance().GetModel(chapterid);
    Node& imgIcon = root_->At("scenery/hotel/imgIcon");
    UIExp::setSprite(imgIcon.Require<Image>(), hotel.spurIcon);
    imgIcon.At("imgCar").SetActive(chapterid == HotelIds::HotelOf(progress.CurSpurlevel()));
    imgIcon.At("imgClear").SetActive(hotel.requirement >= progress.GetChapterProgress(chapterid));

    // Number 0 is the start stone, so the first cell holds no playable level.
    int level = HotelIds::SpurLevel(chapterid, 0);
    for (SpurLevelCell& cell : levels_) {
        cell.UpdateData(level++);
    }
}

float SpurChapterLevelData::GetCurLevelAngle() const {
    // The current level is the one still to be won, so the last completed one lies one below it.
    const SpurLevelCell* cell = GetLevelCell(LevelCompontents::Instance().CurSpurlevel() - 1);
    return cell ? cell->GetAngle() : 0;
}

const SpurLevelCell* SpurChapterLevelData::GetLevelCell(int levelId) const {
    // With 21 cells, index 0 is the start and 20 the last level; -1 and 21 belong to neighbours
    // and give null.
    const int index = levelId - HotelIds::SpurLevel(tempChapterId_, 0);
    return index >= 0 && index < std::ssize(levels_) ? &levels_[static_cast<std::size_t>(index)] : nullptr;
}

float SpurChapterLevelData::LeftAngle() const {
    return StartAngle(tempChapterId_) + levels_[kLeftTurningCell].GetAngle();
}

float SpurChapterLevelData::RightAngle() const {
    return StartAngle(tempChapterId_) + levels_[kRightTurningCell].GetAngle();
}

}  // namespace bellhop
