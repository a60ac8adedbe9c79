#pragma once

#include "level/progress/ReliveDataConfig.h"

namespace bellhop {

class AutoSizeImage;
class Label;
class Node;

/// The pictures and the text of what one kind of revive gives, on an instance of the prefab "ReliveCard".
class ReliveCard {
public:
    void Bind(Node& root, ReliveType type);

    /// After a broken rule a revive gives no time and no guests.
    void Show(const ReliveDataConfig& offer, bool ruleBroken) const;

private:
    ReliveType type_ = ReliveType::Diamond;
    Node* objTime_ = nullptr;
    Node* objCarryOn_ = nullptr;
    AutoSizeImage* imgBooster_ = nullptr;
    AutoSizeImage* imgBuff_ = nullptr;
    Label* txtBuffTime_ = nullptr;
    Label* txtDes_ = nullptr;
};

}  // namespace bellhop
