#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

class ScrollArea;

/// The place of one row of a list, and the cell that shows it while it is in view.
struct ZScrollCacheCell {
    int index = 0;
    /// The top-left corner, in the content.
    Vec2 cachePos;
    ZScrollCell* cacheCell = nullptr;
};

/// A list or grid of any length that keeps only as many cells as fit in view. It needs a ScrollArea on its node.
class ZScrollView : public Component {
public:
    /// The usual wait before each cell of a first fill.
    static constexpr float kStagger = 0.05F;

    void Read(const Element& fields) override;

    /// Shows `count` rows and then calls `action`. The first call brings the cells in one by one, `asyncTime` apart;
    /// later calls refill at once, from the start with `rest`.
    void Init(int count, Action action = {}, bool rest = true, float asyncTime = kStagger);
    /// Refills at once; with `restPos` from the start.
    void ReBuildList(int count, bool restPos);
    /// Has every visible cell fill itself again.
    void UpdateAllCellData();

    /// Jumps to the line of that row.
    void UpdateContentPosition(int index);
    /// Glides to the line of that row; a touch ends the glide.
    void MoveToCellByTime(int index, float moveTime);
    /// Lets the finger scroll the list, or not.
    void MoveEnable(bool valid);

    Vec2 GetCellPosByIndex(int index) const;
    /// Null for a row that the list does not have.
    const ZScrollCacheCell* GetCellByIndex(int index) const;
    int Count() const { return static_cast<int>(cacheCells_.size()); }
    Node& Content() const;

    /// The first fill is still bringing cells in.
    bool Initing() const { return fill_.has_value(); }

    /// Held by a window's arrow buttons.
    bool isLeftBtnDown = false;
    bool isRightBtnDown = false;

protected:
    void OnCreate() override;

private:
    struct Fill {
        Action done;
        float interval = 0;
        float wait = 0;
        bool begun = false;
    };

    struct Glide {
        float target = 0;
        float speed = 0;
    };

    void Update() override;
    void UpdateFill();
    void UpdateGlide();
    void InitPosCell(int count);
    void UpdateContent();
    void UpdateCurListPos(bool refresh);
    bool InView(const ZScrollCacheCell& slot) const;
    void Bind(std::size_t index);
    void Unbind(ZScrollCacheCell& slot);
    int Axis() const;
    /// A place in the content as a distance from its start, along the scroll axis.
    float Along(Vec2 position) const;
    float LineOffset(int index) const;

    ScrollArea* scrollRect_ = nullptr;
    Node* templeCell_ = nullptr;
    Insets margins_;
    /// Between columns and between rows.
    Vec2 spacing_;
    int lineCount_ = 1;
    float changeDis_ = 2;

    bool inited_ = false;
    Vec2 cellSize_;
    float lastOffset_ = 0;
    std::vector<ZScrollCacheCell> cacheCells_;
    std::deque<ZScrollCell*> cellPool_;
    std::optional<Fill> fill_;
    std::optional<Glide> glide_;
};

}  // namespace bellhop
