/*
 * Passes a window's calls on to the LevelItem buttons found below its root. Bind has to run first,
 * because the other methods walk the list it fills and do nothing while that is empty.
 */
#include "level/boosters/BoosterButtons.h"

#include "engine/scene/Node.h"
#include "level/boosters/LevelItem.h"
#include "platform/analytics/DataCollectMgr.h"

namespace bellhop {

void BoosterButtons::Bind(Node& root) {
    levelItems_ = root.GetAllBelow<LevelItem>();
}

void BoosterButtons::UpdateData(std::string_view windowName) const {
    for (LevelItem* item : levelItems_) {
        item->UpdateData(windowName);
    }
}

void BoosterButtons::ApplySelected(std::string_view reason) const {
    std::vector<int> applied;
    for (LevelItem* item : levelItems_) {
        if (item->AddUesItem()) {
            applied.push_back(item->ItemTaken());
        }
    }
    // Two boosters applied give the amounts {1, 1}; none applied sends no report.
    if (!applied.empty()) {
        DataCollectMgr::Instance().CollectResourceCost(applied, std::vector<int>(applied.size(), 1), reason, reason);
    }
}

}  // namespace bellhop
