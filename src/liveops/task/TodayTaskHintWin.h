#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Explains the daily tasks in three pictures. A tap anywhere closes it.
class TodayTaskHintWin : public WindowBase {
public:
    TodayTaskHintWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override {
        WindowBase::CacheComponent();
        BindClose("btnClose");
    }
};

}  // namespace bellhop
