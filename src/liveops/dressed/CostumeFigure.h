#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "level/config/ActorType.h"

namespace bellhop {

struct DressedConf;

/// A member of staff in a window, beside a Skeleton and a SpineAniHandle. With "wornBy" (`waiter` or `receptionist`) it
/// wears that role's costume whenever it appears. It plays "animation", or else the costume's own; "loop" is optional.
class CostumeFigure : public Component {
public:
    void Read(const Element& fields) override;
    void Show(const DressedConf& costume);

private:
    void OnEnable() override;

    std::optional<ActorType> wornBy_;
    std::string animation_;
    bool loop_ = true;
};

}  // namespace bellhop
