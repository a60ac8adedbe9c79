#pragma once

namespace bellhop {

class ComponentTypes;
class WindowMgr;

// Each subsystem's table of the components that prefabs can name and of the windows that can be opened.
void AddToolkitTypes(ComponentTypes& components, WindowMgr& windows);
void AddLevelTypes(ComponentTypes& components, WindowMgr& windows);
void AddHubTypes(ComponentTypes& components, WindowMgr& windows);
void AddPlatformTypes(ComponentTypes& components, WindowMgr& windows);
void AddShopTypes(ComponentTypes& components, WindowMgr& windows);
void AddLiveOpsTypes(ComponentTypes& components, WindowMgr& windows);

}  // namespace bellhop
