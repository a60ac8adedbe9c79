#pragma once

#include <string_view>

namespace bellhop {

class Image;
class Label;
class Node;

/// One bonus of the result window, on an instance of the prefab "BonusCard": lit with its gold, or greyed out.
class BonusCard {
public:
    /// `name` is the part that the card's widgets have in common, as "Like" in "txtLikeGold".
    BonusCard(Node& card, std::string_view name);

    /// `count` is how often the bonus was earned; 0 for one that is not counted.
    void Show(int gold, int count = 0);
    int Gold() const { return gold_; }
    void Double();

private:
    Image* frame_;
    Image* icon_;
    Image* imgGold_;
    Label* txtGold_;
    /// Null on a card whose bonus is not counted.
    Label* txtNum_;
    Node* objDisable_;
    int gold_ = 0;
};

}  // namespace bellhop
