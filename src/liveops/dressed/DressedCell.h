#pragma once

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

struct DressedConf;

/// A costume in the list of the costume window.
class DressedCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
    void OnClick() override;

private:
    void CacheComponents() override;
    void ShowMarks();

    const DressedConf* curConf_ = nullptr;
};

}  // namespace bellhop
