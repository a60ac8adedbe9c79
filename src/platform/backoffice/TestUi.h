#pragma once

#include "engine/scene/Component.h"
#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

class Label;
class ZScrollView;

/// A development scene for trying the shared widgets in a window of any size: the confirm pop-up, a toast, a long
/// list that keeps only the cells in view, and a member of staff who walks to and fro.
class TestUi : public Component {
public:
    static constexpr int kRows = 1000;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCellCount();
    void Walk();

    ZScrollView* list_ = nullptr;
    Label* txtCells_ = nullptr;
    Node* walker_ = nullptr;
    /// -1 while the walker goes left, the way that people face.
    float heading_ = -1;
};

/// A row of the scene's list.
class TestUiCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
};

}  // namespace bellhop
