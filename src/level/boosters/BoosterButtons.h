#pragma once

#include <string_view>
#include <vector>

namespace bellhop {

class LevelItem;
class Node;

/// All the booster buttons of one window.
class BoosterButtons {
public:
    void Bind(Node& root);
    void UpdateData(std::string_view windowName) const;

    /// Puts the selected boosters in force, and reports them as spent for that reason.
    void ApplySelected(std::string_view reason) const;

private:
    std::vector<LevelItem*> levelItems_;
};

}  // namespace bellhop
