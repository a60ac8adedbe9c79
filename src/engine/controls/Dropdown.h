#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Weak.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

namespace bellhop {

class Label;

/// Shows one of several options; a tap opens the list of them above everything else on the canvas.
class Dropdown : public Component, public PressHandler {
public:
    /// "caption" is the label of the choice, "list" the inactive template of the list, and "item" the path within it of
    /// a row, which has a Button and a Label on or below it.
    void Read(const Element& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::vector<std::string>& Options() const { return options_; }
    /// Replaces the options and chooses the first, without a signal.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return value_; }
    /// A change raises onValueChanged, unless `notify` is false.
    void SetValue(int index, bool notify = true);

    Signal<int> onValueChanged;

protected:
    void OnDisable() override { Close(); }

private:
    void Close();

    Label* caption_ = nullptr;
    Node* listTemplate_ = nullptr;
    std::string itemPath_;
    std::vector<std::string> options_;
    int value_ = 0;
    Weak<Node> overlay_;
};

}  // namespace bellhop
