/*
 * Keeps a slot with a fixed position for each row and lends pooled cells to the slots in view.
 * Init and ReBuildList lay the slots out; when the offset has moved far enough, UpdateCurListPos
 * takes cells back from slots that left and binds cells to those that entered. During a staggered
 * first fill, UpdateFill binds the cells one at a time instead, and scrolling binds none until it
 * ends. Read and OnCreate have to run first, as they supply the template cell, its size and the
 * scroll area.
 */
#include "ui/scroll/ZScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/ScrollArea.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"

namespace bellhop {
namespace {

/// How far a held arrow button moves the list in a frame.
constexpr float kArrowStep = 60;

// With anchors and pivot in the top-left corner, a position counts from the parent's corner and y
// falls below zero going down, as GetCellPosByIndex expects. The size is read first because the
// whole placement is replaced.
void PinToTopLeft(Node& node) {
    const Vec2 size = node.Size();
    node.placement = {.sizeDelta = size, .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}};
}

}  // namespace

void ZScrollView::Read(const Element& fields) {
    templeCell_ = ReadNode(fields, "cell");
    if (!templeCell_ || !templeCell_->Get<ZScrollCell>()) {
        fields.Fail("needs a \"cell\" with a list cell component on it");
    }
    fields.Read("margins", margins_);
    fields.Read("spacing", spacing_);
    fields.Read("changeDis", changeDis_);
    if (fields.Read("lineCount", lineCount_) && lineCount_ < 1) {
        fields.Fail("needs a lineCount of at least 1");
    }
}

void ZScrollView::OnCreate() {
    scrollRect_ = node().Require<ScrollArea>();
    scrollRect_->onValueChanged.Add({this, &ZScrollView::UpdateContent});
    scrollRect_->onGrab.Add({this, [this] { glide_.reset(); }});
    cellSize_ = templeCell_->Size();
    PinToTopLeft(*templeCell_);
    PinToTopLeft(Content());
    templeCell_->SetActive(false);
}

Node& ZScrollView::Content() const {
    return scrollRect_->Content();
}

void ZScrollView::Init(int count, Action action, bool rest, float asyncTime) {
    // The exchange stands first so that the first call uses up the staggered fill even when its
    // asyncTime is 0.
    if (!std::exchange(inited_, true) && asyncTime > 0) {
        InitPosCell(count);
        fill_ = {std::move(action), asyncTime, asyncTime};
        MoveEnable(false);
        return;
    }
    ReBuildList(count, rest);
    action();
}

void ZScrollView::ReBuildList(int count, bool restPos) {
    // A rebuild during the first fill drops that fill along with its callback, which then never
    // runs.
    fill_.reset();
    MoveEnable(true);
    InitPosCell(count);
    if (restPos) {
        scrollRect_->SetOffset(0);
    }
    UpdateCurListPos(true);
}

void ZScrollView::UpdateAllCellData() {
    UpdateCurListPos(true);
}

void ZScrollView::InitPosCell(int count) {
    // Bound cells return to the pool before the slots are cleared; otherwise they would stay
    // visible with nothing left to reclaim them.
    for (ZScrollCacheCell& slot : cacheCells_) {
        Unbind(slot);
    }
    cacheCells_.clear();
    for (int i = 0; i < count; ++i) {
        cacheCells_.push_back({i, GetCellPosByIndex(i)});
    }
    if (count > 0) {
        Vec2 size = Content().Size();
        const float endMargin = Axis() == 0 ? margins_.right : margins_.bottom;
        // The content ends one margin after the last cell: three rows of height 100 with spacing
        // 20 and margins of 10 put the last at 250, so the length is 360.
        size[Axis()] = Along(cacheCells_.back().cachePos) + cellSize_[Axis()] + endMargin;
        Content().SetSize(size);
    }
}

int ZScrollView::Axis() const {
    return scrollRect_->Horizontal() ? 0 : 1;
}

float ZScrollView::Along(Vec2 position) const {
    return Axis() == 0 ? position.x : -position.y;
}

Vec2 ZScrollView::GetCellPosByIndex(int index) const {
    const int wholeLines = index / lineCount_;
    const auto line = static_cast<float>(wholeLines);
    const auto place = static_cast<float>(index % lineCount_);
    const Vec2 step = (cellSize_ + spacing_) * (Axis() == 0 ? Vec2{line, place} : Vec2{place, line});
    return {margins_.left + step.x, -(margins_.top + step.y)};
}

const ZScrollCacheCell* ZScrollView::GetCellByIndex(int index) const {
    return index >= 0 && index < Count() ? &cacheCells_[static_cast<std::size_t>(index)] : nullptr;
}

// Works from lastOffset_, not the live offset, so callers update that first. An offset before the
// start counts as 0, and a cell that merely touches an edge of the view is out.
bool ZScrollView::InView(const ZScrollCacheCell& slot) const {
    const float viewStart = std::max(lastOffset_, 0.0F);
    const float start = Along(slot.cachePos);
    return start + cellSize_[Axis()] > viewStart && start < viewStart + scrollRect_->Viewport().Size()[Axis()];
}

void ZScrollView::UpdateContent() {
    // The distance is measured from the last update, not the last frame, so slow scrolling adds up
    // until it passes changeDis_.
    if (inited_ && !Initing() && std::abs(scrollRect_->Offset() - lastOffset_) > changeDis_) {
        UpdateCurListPos(false);
    }
}

void ZScrollView::UpdateCurListPos(bool refresh) {
    lastOffset_ = scrollRect_->Offset();
    // Cells that have left go back first, so that those that enter can reuse them.
    for (ZScrollCacheCell& slot : cacheCells_) {
        if (!InView(slot)) {
            Unbind(slot);
        }
    }
    for (std::size_t i = 0; i < cacheCells_.size(); ++i) {
        // Without a refresh, a slot that already has its cell is left alone; with one, OnShow runs
        // again on the same cell.
        if (InView(cacheCells_[i]) && (refresh || !cacheCells_[i].cacheCell)) {
            Bind(i);
        }
    }
}

void ZScrollView::Bind(std::size_t index) {
    ZScrollCacheCell& slot = cacheCells_[index];
    if (!slot.cacheCell) {
        if (cellPool_.empty()) {
            // The template is cloned only when the pool is empty, so the number of cells grows to
            // the most that were in use at once.
            cellPool_.push_back(templeCell_->Clone(Content()).Require<ZScrollCell>());
        }
        slot.cacheCell = cellPool_.front();
        cellPool_.pop_front();
    }
    ZScrollCell& cell = *slot.cacheCell;
    cell.node().SetLocalPosition(slot.cachePos);
    cell.node().SetActive(true);
    cell.OnShow(static_cast<int>(index));
}

void ZScrollView::Unbind(ZScrollCacheCell& slot) {
    // Emptying the slot in the same step makes a second call harmless, as UpdateCurListPos calls
    // this for unbound slots too.
    if (ZScrollCell* cell = std::exchange(slot.cacheCell, nullptr)) {
        cellPool_.push_back(cell);
        cell->node().SetActive(false);
    }
}

// Leaves out the leading margin, so a jump to this offset shows the line that margin after the
// start of the view. A negative index counts as 0.
float ZScrollView::LineOffset(int index) const {
    const int wholeLines = std::max(index, 0) / lineCount_;
    return (cellSize_ + spacing_)[Axis()] * static_cast<float>(wholeLines);
}

void ZScrollView::UpdateContentPosition(int index) {
    glide_.reset();
    scrollRect_->SetOffset(std::min(LineOffset(index), scrollRect_->MaxOffset()));
    // Set even during the first fill, so that UpdateFill goes on with the rows in view at the new
    // place.
    lastOffset_ = scrollRect_->Offset();
    if (!Initing()) {
        UpdateCurListPos(false);
    }
}

void ZScrollView::MoveToCellByTime(int index, float moveTime) {
    // A place beyond the ends would never be reached, as the area pulls the content back.
    const float margin = Axis() == 0 ? margins_.left : margins_.top;
    const float target = std::clamp(LineOffset(index) - margin, 0.0F, scrollRect_->MaxOffset());
    // The speed is constant: 600 pixels in 0.5 seconds give 1200 a second. The lower bound on the
    // time prevents a division by zero.
    glide_ = {target, std::abs(target - scrollRect_->Offset()) / std::max(moveTime, Time::kFixedDelta)};
}

void ZScrollView::MoveEnable(bool valid) {
    scrollRect_->draggable = valid;
}

void ZScrollView::Update() {
    if (fill_) {
        UpdateFill();
    }
    if (glide_) {
        UpdateGlide();
    }
    if (isLeftBtnDown != isRightBtnDown) {
        const float offset = scrollRect_->Offset() + (isRightBtnDown ? kArrowStep : -kArrowStep);
        scrollRect_->SetOffset(std::clamp(offset, 0.0F, scrollRect_->MaxOffset()));
    }
}

void ZScrollView::UpdateFill() {
    // The first update only marks the fill as begun, so the time of that frame is not taken off
    // the wait.
    if (!fill_ || !std::exchange(fill_->begun, true)) {
        return;
    }
    const auto next =
        std::ranges::find_if(cacheCells_, [this](const auto& slot) { return !slot.cacheCell && InView(slot); });
    if (next == cacheCells_.end()) {
        // The callback is copied out because the reset destroys it. It runs last, when Initing()
        // is already false and the visible rows are bound, so it can use or rebuild the list.
        const Action done = fill_->done;
        fill_.reset();
        MoveEnable(true);
        UpdateCurListPos(false);
        done();
        return;
    }
    fill_->wait -= Time::Delta();
    if (fill_->wait <= 0) {
        fill_->wait = fill_->interval;
        Bind(static_cast<std::size_t>(next->index));
    }
}

void ZScrollView::UpdateGlide() {
    if (!glide_) {
        return;
    }
    const float left = glide_->target - scrollRect_->Offset();
    const float step = glide_->speed * Time::Delta();
    // The clamp prevents overshooting: with 5 pixels left and a step of 20, the list moves 5 and
    // the glide ends.
    scrollRect_->SetOffset(scrollRect_->Offset() + std::clamp(left, -step, step));
    if (std::abs(left) <= step) {
        glide_.reset();
    }
}

}  // namespace bellhop
