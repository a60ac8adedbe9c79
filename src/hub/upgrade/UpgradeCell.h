#pragma once

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

struct HotelInstallationConf;

/// An installation in the upgrade window's list, with a pip for each level that it can gain.
class UpgradeCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
    void OnClick() override;

private:
    void CacheComponents() override;
    void Draw();
    void DrawPips(int level, int maxLevel, bool delivering);

    const HotelInstallationConf* row_ = nullptr;
};

}  // namespace bellhop
