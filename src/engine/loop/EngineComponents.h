#pragma once

namespace bellhop {

class ComponentTypes;

/// Lets prefabs name the engine's own components.
void AddEngineComponents(ComponentTypes& types);

}  // namespace bellhop
