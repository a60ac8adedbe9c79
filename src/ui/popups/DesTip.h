#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"

namespace bellhop {

class Label;

/// The floating description of whatever was tapped. It goes after a while, or at the next touch.
class DesTip : public Component {
public:
    void Read(const Element& fields) override;

    /// Shows the text above a canvas position, or below it.
    void SetData(const std::string& text, Vec2 pos, bool upDir);
    /// Starts the time to hiding afresh.
    void Refresh();
    void Hide();
    bool IsShow() const { return isShow_; }

protected:
    void OnCreate() override;

private:
    void Update() override;
    void FitToText();

    float hideTime_ = 2;
    Node* posRoot_ = nullptr;
    Node* content_ = nullptr;
    Node* bgRect_ = nullptr;
    Label* txtTitle_ = nullptr;
    /// The width at which a long text wraps.
    float maxWidth_ = 0;
    TimerData timerData_;
    bool isShow_ = false;
};

}  // namespace bellhop
