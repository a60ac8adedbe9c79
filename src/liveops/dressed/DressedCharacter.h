#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

struct DressedConf;

/// The preview of one role's costume: the figure, its name, its bonus, and the way to get it or to wear it.
class DressedCharacter : public Component {
public:
    void UpdateDressed(const DressedConf& row);

private:
    void OnCreate() override;
    void ShowButtons();
    void ShowPrice();
    void OnClickSave();
    void OnClickBuy();
    void OnClickGetPath();

    const DressedConf* curConf_ = nullptr;
};

}  // namespace bellhop
