#pragma once

#include "level/inventory/ItemId.h"
#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

class Image;
class Label;

/// A row of the start pop-ups' help panel: what a booster does, and how many of its pieces the player has.
class LevelDataItemCell : public ZScrollCell {
public:
    static constexpr int kRows = ItemId::LastBoosterPiece - ItemId::FirstBoosterPiece + 1;

    void OnShow(int idx) override;

protected:
    void CacheComponents() override;

private:
    Image* imgItem_ = nullptr;
    Label* dos_ = nullptr;
    Image* itemProgress_ = nullptr;
    Label* txtItemProgress_ = nullptr;
};

}  // namespace bellhop
