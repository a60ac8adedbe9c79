#pragma once

#include <string_view>

#include "engine/core/Tracked.h"

namespace bellhop {

class AutoSizeImage;
class Label;
class Node;
struct LevelCondition;

/// The block of the start and fail windows that shows the level's target and rules, and explains each at a tap.
class LevelTargetCom : public Tracked {
public:
    /// Binds an instance of the prefab "LevelTargetCom" for the window named `pw`.
    void Init(Node& root, std::string_view pw);
    void UpdateData();

private:
    Node& IconOf(const LevelCondition& rule) const;
    void OnClickTarget() const;

    Node* group_ = nullptr;
    Node* objTarget_ = nullptr;
    Node* objFailTarget_ = nullptr;
    AutoSizeImage* imgTargetIcon_ = nullptr;
    Label* txtTargetCount_ = nullptr;
    Label* txtTargetTitle_ = nullptr;
    /// The block is in a fail window.
    bool failed_ = false;
};

}  // namespace bellhop
