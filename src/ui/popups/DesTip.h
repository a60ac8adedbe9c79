#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "ui/popups/PassingTip.h"

namespace bellhop {

class Label;

/// The floating description of whatever was tapped. It goes after a while, or at the next touch.
class DesTip : public PassingTip {
public:
    void Read(const Element& fields) override;

    /// Shows the text above a canvas position, or below it.
    void SetData(const std::string& text, Vec2 pos, bool upDir);

protected:
    void OnCreate() override;

private:
    void FitToText();

    Node* posRoot_ = nullptr;
    Node* content_ = nullptr;
    Node* bgRect_ = nullptr;
    Label* txtTitle_ = nullptr;
    /// The width at which a long text wraps.
    float maxWidth_ = 0;
};

}  // namespace bellhop
