#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "framework/time/TimerData.h"
#include "ui/widgets/PrefabSlot.h"

namespace bellhop {

class Node;
struct UserPayConf;

/// One icon of the offer list, with its offer's countdown.
class GiftBagBtnData : public Tracked {
public:
    GiftBagBtnData(Node& icon, Action onClick);

    void SetData(const UserPayConf& offer);
    void OnHide();

    Node& node() const { return node_; }

private:
    void ShowIcon();
    void ShowTime();

    Node& node_;
    const UserPayConf* userPayConf_ = nullptr;
    PrefabSlot animatedIcon_;
    TimerData timerData_;
};

}  // namespace bellhop
