/*
 * Fills its parts through raw pointers that stay null until CacheComponents looks them up in the
 * cell's node, and refreshes on show and on the ladder's event.
 */
#pragma once

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

class Image;
class Label;

/// One step of the video ladder.
class AdCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
    void UpdateData() override;

protected:
    void CacheComponents() override;
    void AddListens() override;
    void RemoveListens() override;

private:
    Image* imgBg_ = nullptr;
    Image* imgIcon_ = nullptr;
    Label* txtNum_ = nullptr;
    Label* txtIndex_ = nullptr;
    Node* objClaimed_ = nullptr;
    Node* objGlow_ = nullptr;
};

}  // namespace bellhop
