#pragma once

namespace bellhop {

struct GameOptions;

/// Connects the low classes that must reach up to the features above them. It runs once the entry object exists and
/// before the boot screen does.
void WireGame(const GameOptions& options);

// Its parts, one file each.
void WireHub();
void WireGuide();
void WireShop();
void WireModels();
void WirePlatform(const GameOptions& options);

}  // namespace bellhop
