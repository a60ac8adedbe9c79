#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class Args;

/// The card of one daily task.
class TodayTaskNode : public Component {
public:
    void SetData(int index);
    /// Stamps the card as done.
    void PlayGetAni();

private:
    void OnCreate() override;
    void OnTaskRefresh(const Args& args);
    void OnClickReceive();
    void OnClickRefresh();

    int index_ = 0;
};

}  // namespace bellhop
