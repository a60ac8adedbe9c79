#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class Node;

/// Shows its notice for as long as the game cannot save, so that a player knows that progress may be lost.
class SaveNotice : public Component {
protected:
    void OnCreate() override;
    void Update() override;

private:
    Node* notice_ = nullptr;
};

}  // namespace bellhop
