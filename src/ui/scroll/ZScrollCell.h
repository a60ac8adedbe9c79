#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

/// The base of a list's cell. A cell is reused for many rows; it reads the row's data by index from its model.
class ZScrollCell : public Component {
public:
    /// Fills the cell for a row. An override calls this first.
    virtual void OnShow(int idx) { index = idx; }
    virtual void UpdateData() {}
    virtual void OnClick() {}

    /// The row last shown.
    int index = 0;

protected:
    /// Binds the cell's widgets, once.
    virtual void CacheComponents() {}
    /// Runs each time the cell is taken into use.
    virtual void AddListens() {}
    /// These two run, in this order, each time the cell is put away.
    virtual void RemoveListens() {}
    virtual void OnHide() {}

    void OnCreate() final { CacheComponents(); }
    void OnEnable() final { AddListens(); }
    void OnDisable() final {
        RemoveListens();
        OnHide();
    }
};

}  // namespace bellhop
