#pragma once

#include <string>
#include <string_view>

#include "level/staff/Character.h"

namespace bellhop {

struct WaiterAniShineConf;

/// The member of staff who carries things. What happens at a stop is up to its installation.
class Waiter : public Character {
public:
    Waiter();

    void OnResLoaded(Node& obj) override;
    void ReLoadShineConf() override;
    void GetAniName(AniRequest& ani) const override;
    void OnArrived() override;

    /// Does nothing while he is parking a car: the car park resets him once he has got out.
    void ResetData() override;

private:
    /// `prefix` with the letters of the full hands, or `emptyHanded`.
    std::string HandVariant(std::string_view prefix, const std::string& emptyHanded) const;

    const WaiterAniShineConf* shineConf_ = nullptr;
};

}  // namespace bellhop
