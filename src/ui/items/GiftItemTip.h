#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"

namespace bellhop {

class Label;
struct GiftPackConf;

/// A bubble that lists what is in a reward pack, for a moment or until the next touch.
class GiftItemTip : public Component {
public:
    void SetData(const GiftPackConf& giftPackConf, Vec2 pos, const std::string& title);
    /// Lets a tip that is shown stay for its whole time again.
    void Refresh();
    void Hide();

    bool IsShow() const { return isShow_; }

protected:
    void OnCreate() override;

private:
    void Update() override;
    void FitBubble();

    Node* content_ = nullptr;
    Node* itemRoot_ = nullptr;
    Label* txtTitle_ = nullptr;
    TimerData timerData_;
    bool isShow_ = false;
};

}  // namespace bellhop
