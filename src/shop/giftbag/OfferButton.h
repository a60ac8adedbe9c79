#pragma once

#include "hub/feature/FeatureButton.h"

namespace bellhop {

struct UserPayConf;

/// The hub's button of an offer that belongs to no group.
class OfferButton : public FeatureButton {
public:
    explicit OfferButton(FunctionOpenCheck& owner);

    bool Open() const override;
    void OnClick() override;
    void Refresh() override;
    float OverTime() const override;

private:
    const UserPayConf* Offer() const;
};

}  // namespace bellhop
