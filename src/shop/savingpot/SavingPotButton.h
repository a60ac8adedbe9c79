#pragma once

#include "hub/feature/FeatureButton.h"

namespace bellhop {

/// The hub's button of the saving pot, which shows how full it is.
class SavingPotButton : public FeatureButton {
public:
    explicit SavingPotButton(FunctionOpenCheck& owner);

    bool Open() const override;
    void OnClick() override;
    void Refresh() override;
    void OnAutoOpenEnd() override;

private:
    void OnSavingUnlock();
};

}  // namespace bellhop
