#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "ui/popups/PassingTip.h"

namespace bellhop {

class Label;
struct GiftPackConf;

/// A bubble that lists what is in a reward pack, for a moment or until the next touch.
class GiftItemTip : public PassingTip {
public:
    void SetData(const GiftPackConf& giftPackConf, Vec2 pos, const std::string& title);

protected:
    void OnCreate() override;

private:
    void FitBubble();

    Node* content_ = nullptr;
    Node* itemRoot_ = nullptr;
    Label* txtTitle_ = nullptr;
};

}  // namespace bellhop
