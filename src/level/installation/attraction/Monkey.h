#pragma once

#include <string>
#include <string_view>

#include "level/entity/Actor.h"

namespace bellhop {

/// The bath house's helper. It rests above the tub, and climbs down one way and up another.
class Monkey : public Actor {
public:
    Monkey();

    /// `showNeed` runs on arrival at the tub, unless MoveUp or a reset comes first.
    void MoveDown(Action showNeed);
    void MoveUp();

    void OnResLoaded(Node& obj) override;
    void ReLoadSpine(const std::string&) override {}
    void OnArrived() override;
    void ResetData() override;

private:
    void ClimbTo(int stand);
    void Loop(std::string_view aniName) { PlayAni(aniName, {}, true); }

    Action onMoveDown_;
    bool headingDown_ = false;
};

}  // namespace bellhop
