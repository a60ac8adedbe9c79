#pragma once

#include <filesystem>
#include <string_view>

namespace bellhop {

class ComponentTypes;

/// Lets prefabs name the back office's components. The player's game does not link them.
void AddBackOfficeTypes(ComponentTypes& components);

/// Turns a game that was started without its boot screen into the back office, showing the scene of that prefab.
/// Without a backend address it works on the in-process store of the game profile `profile`.
void OpenBackOffice(std::string_view scene, const std::filesystem::path& profile);

}  // namespace bellhop
