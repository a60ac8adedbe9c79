#pragma once

namespace bellhop {

class Image;
class Label;
class Node;

/// One bonus of the result window, on an instance of the prefab "BonusCard": lit with its gold, or greyed out.
class BonusCard {
public:
    explicit BonusCard(Node& card);

    /// `count` is how often the bonus was earned; 0 for one that is not counted.
    void Show(int gold, int count = 0);
    int Gold() const { return gold_; }
    void Double();

private:
    Image* frame_;
    Image* icon_;
    Image* imgGold_;
    Label* txtGold_;
    Label* txtNum_;
    Node* objDisable_;
    int gold_ = 0;
};

}  // namespace bellhop
