#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Explains how the ticket is earned.
class GatherRuleWin : public WindowBase {
public:
    GatherRuleWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
};

}  // namespace bellhop
