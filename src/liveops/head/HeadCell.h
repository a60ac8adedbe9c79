#pragma once

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

class Image;
struct HeadConf;

/// An avatar or a frame in the profile window's picker.
class HeadCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
    void OnClick() override;

private:
    void CacheComponents() override;
    void AddListens() override;
    void RemoveListens() override;
    void ShowSelection();

    Image* imgHead_ = nullptr;
    Image* imgHeadBox_ = nullptr;
    Node* imgLock_ = nullptr;
    Node* objSelected_ = nullptr;
    const HeadConf* curConf_ = nullptr;
    bool unLock_ = false;
};

}  // namespace bellhop
