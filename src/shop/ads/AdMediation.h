#pragma once

#include <string_view>

#include "engine/storage/Preferences.h"

namespace bellhop {

/// The one setting of the ad network that the player controls.
class AdMediation {
public:
    static bool PersonalisedAds() { return Preferences::GetInt(kKey, 1) != 0; }
    static void SetPersonalisedAds(bool on) { Preferences::SetInt(kKey, on ? 1 : 0); }

private:
    static constexpr std::string_view kKey = "personalisedads";
};

}  // namespace bellhop
