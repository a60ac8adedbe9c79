/*
 * Keeps the list of order numbers apart from the scene object that shows it, since the object is
 * loaded asynchronously and goes back to a pool. Numbers can therefore change before a badge
 * exists, and the load callback shows whatever the list holds by then. An emptied list sends the
 * badge back.
 */
#include "level/stop/OrderBadge.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/resources/ResMgr.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/stop/OrderText.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr const char* kOrderTextPath = "Assets/Prefabs/Scenes/Common/OrderText.prefab";
constexpr int kStaffCount = 2;

}  // namespace

void OrderBadge::Preload() {
    const auto toPool = [](Node* obj) { ResMgr::Instance().RecycleObj(obj); };
    for (int i = 0; i < kStaffCount * GlobalConfMgr::Instance().GetMaxOrderNum(); ++i) {
        ResMgr::Instance().InstantiateAsync(kOrderTextPath, {kUnowned, toPool});
    }
}

void OrderBadge::AddNumber(int number, ActorType staff) {
    orderNum_.push_back(number);
    // Stored before the badge is looked for, so that a load still under way shows the latest staff
    // colour.
    staff_ = staff;
    if (orderText_) {
        ShowOrderNum();
        return;
    }
    ResMgr::Instance().InstantiateAsync(kOrderTextPath, {this, &OrderBadge::OnOrderTextLoaded},
                                        &WindowMgr::Instance().MainPanel());
}

void OrderBadge::OnOrderTextLoaded(Node* obj) {
    // Two numbers added before the first load ends start two loads. The badge of the earlier one
    // is returned here and the numbers are kept.
    HideOrderNum(false);
    if (!obj || orderNum_.empty()) {
        ResMgr::Instance().RecycleObj(obj);
        return;
    }
    orderText_ = obj->Require<OrderText>();
    obj->SetPosition(WindowMgr::WorldToUIPoints(worldPosition));
    ShowOrderNum();
}

void OrderBadge::ShowOrderNum() {
    if (orderText_) {
        orderText_->SetText(Text(), staff_);
    }
}

void OrderBadge::DuceNumber(int number) {
    const auto found = std::ranges::find(orderNum_, number);
    // From {1, 3}, lowering 1 leaves {3}, and lowering 3 then leaves {2}. An unknown number
    // changes nothing.
    if (found != orderNum_.end() && --*found == 0) {
        orderNum_.erase(found);
    }
    if (orderNum_.empty()) {
        HideOrderNum(true);
    } else {
        ShowOrderNum();
    }
}

void OrderBadge::HideOrderNum(bool clear) {
    if (orderText_) {
        ResMgr::Instance().RecycleObj(&orderText_->node());
        orderText_ = nullptr;
    }
    if (clear) {
        orderNum_.clear();
    }
}

std::string OrderBadge::Text() const {
    return fmt::format("{}", fmt::join(orderNum_, "+"));
}

}  // namespace bellhop
