#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// A component that sizes or places nodes, at the end of every frame.
class Layout : public Component {
public:
    /// Lays out now, the children's own layouts first.
    void Rebuild();

protected:
    virtual void Apply() = 0;

private:
    void LateUpdate() override { Rebuild(); }
};

/// Lines up its node's active children in a row, a column or a grid.
class LayoutGroup : public Layout {
public:
    void Read(const Element& fields) override;

protected:
    void Apply() override;

private:
    /// 0 fills rows, 1 fills columns.
    int axis_ = 0;
    /// Children in one line before the next begins; 0 for no limit.
    int wrap_ = 0;
    Vec2 spacing_;
    Insets padding_;
    /// Where the block, and each child across its line, lies in the spare room: (0, 1) is top left.
    Vec2 align_{0.5F, 0.5F};
    /// The node takes the size of the block.
    bool fit_ = false;
};

/// Sizes its node to what a graphic, usually a label, would like.
class FitContent : public Layout {
public:
    void Read(const Element& fields) override;

protected:
    void Apply() override;

private:
    Node* source_ = nullptr;
    bool width_ = false;
    bool height_ = false;
    Vec2 padding_;
    Vec2 min_;
};

}  // namespace bellhop
