/*
 * Opens a confirm pop-up and a toast from two buttons, fills a list with kRows rows, and in each
 * frame counts the active cells and moves the walker. Start has to run before Update, which uses
 * the pointers found there.
 */
#include "platform/backoffice/TestUi.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "ui/popups/UIUtils.h"
#include "ui/scroll/ZScrollView.h"

namespace bellhop {
namespace {

/// The walker turns round at this distance from the middle of the floor, in canvas units.
constexpr float kWalkReach = 150;
// In canvas units per second: the 300 from one end to the other take just under two seconds.
constexpr float kWalkSpeed = 160;

}  // namespace

void TestUi::Start() {
    node().Require<Button>("buttons/btnSure")->onClick.Add({this, [] {
                                                                UIUtils::ShowSurePop(
                                                                    "这是确认框，点任一按钮都能关上它。", {});
                                                            }});
    node().Require<Button>("buttons/btnToast")->onClick.Add({this, [] {
                                                                 UIUtils::ShowPopAlert(
                                                                     0, "这是一条提示，过一会儿就会消失。");
                                                             }});
    list_ = node().Require<ZScrollView>("list");
    txtCells_ = node().Require<Label>("txtCells");
    walker_ = &node().At("floor/walker");
    list_->Init(kRows, {}, true, 0);
}

void TestUi::Update() {
    ShowCellCount();
    Walk();
}

void TestUi::ShowCellCount() {
    const auto& cells = list_->Content().Children();
    // Inactive cells are left out, so the number is that of the cells in use.
    const auto alive = std::ranges::count_if(cells, [](const Node* cell) { return cell->ActiveInScene(); });
    txtCells_->SetText(fmt::format("{} 行里有 {} 个格子", kRows, alive));
}

void TestUi::Walk() {
    Vec2 position = walker_->LocalPosition();
    position.x += heading_ * kWalkSpeed * Time::Delta();
    if (std::abs(position.x) >= kWalkReach) {
        // Put back on the edge, so that the next step leads inwards: 152 becomes 150. Left
        // outside, the walker could turn again in the next frame.
        position.x = std::clamp(position.x, -kWalkReach, kWalkReach);
        heading_ = -heading_;
        // The picture faces left unmirrored, so heading -1 needs scale 1, and heading 1 needs -1.
        walker_->SetScale({-heading_, 1});
    }
    walker_->SetLocalPosition(position);
}

void TestUiCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    node().Require<Label>("Text")->SetText(fmt::format("第 {} 行", idx + 1));
}

}  // namespace bellhop
