#pragma once

namespace bellhop {

/// The level numbers that a staff costume can improve.
enum class FightAttribute {
    /// Seconds taken off an installation's work time.
    DuceMakeTime = 1,
    /// Seconds added to a guest's patience and to the time that a dish stays fresh.
    AddWaitTime,
    /// Seconds added to the level's clock.
    AddGameTime,
    /// Gold added to every payment.
    AddOrderGold,
    /// Share of the level's gold that is paid on top at victory.
    AddResultGold,
    /// Share of the wearer's walking speed that is added to it.
    AddCharacterSpeed,
};

}  // namespace bellhop
