#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace bellhop {

class Label;

/// Fills labels from the string table when its node starts: one <text of="path" id="..."/> for each.
class PrefabLanguage : public Component {
public:
    void Read(const Element& fields) override;

protected:
    void Start() override;

private:
    std::vector<std::pair<Label*, int>> texts_;
};

}  // namespace bellhop
