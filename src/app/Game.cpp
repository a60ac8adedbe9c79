/*
 * Brings a run up in a fixed order: engine, data mounts, start settings, UI root, component types
 * and windows, the other prefabs, wiring and, if wanted, the boot window. The results land in
 * process-wide singletons, so Teardown has to empty them again. A prefab that cannot be created
 * ends the start with an exception.
 */
#include "app/Game.h"

#include "app/tables/Types.h"
#include "app/wiring/Wiring.h"
#include "engine/data/ContentError.h"
#include "framework/core/GameStartConfigs.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

void MountData(const GameOptions& options) {
    Assets& assets = Assets::Get();
    assets.Mount("Assets/JsonDatas/", options.engine.content / "baked");
    for (const std::filesystem::path& folder : {options.engine.content / "data", options.data}) {
        // `options.data` is empty unless set, and an unset folder mounts nothing.
        if (!folder.empty()) {
            assets.Mount("Data/", folder);
            assets.Mount("Assets/JsonDatas/", folder);
        }
    }
    assets.AddLabel("config", "Data/", ".csv");
}

// The default argument is evaluated at each call, so it is the root as it stands then.
void AddToScene(const std::string& prefab, Node& parent = Scene::Get().Root()) {
    const std::string address = "Assets/Prefabs/FirstScene/" + prefab + ".prefab";
    if (!Assets::Get().InstantiateNow(address, parent)) {
        // What is wrong inside it has been logged; the player is told which file to blame.
        throw ContentError(address + ": the game cannot start without it");
    }
}

}  // namespace

Game::Game(const GameOptions& options) : engine_(options.engine) {
    MountData(options);
    GameStartConfigs::Instance().Load(options.engine.content / "data" / "settings.json", options.settings);

    // The window manager looks for the UI root when it is first used.
    AddToScene("UIRoot");
    for (const auto addTypes :
         {AddToolkitTypes, AddLevelTypes, AddHubTypes, AddPlatformTypes, AddShopTypes, AddLiveOpsTypes}) {
        addTypes(ComponentTypes::Get(), WindowMgr::Instance());
    }
    AddToScene("SaveNotice");
    AddToScene("GamePlay");
    AddToScene("MainCamera");
    WireGame(options);
    if (options.boot) {
        AddToScene("LoginActiveWin", WindowMgr::Instance().MainPanel());
    }
}

// `teardown_` is declared after `engine_`, so it is destroyed first, and it is already built when
// the constructor body throws.
Game::Teardown::~Teardown() {
    Scene::Get().Clear();
    Singletons::Reset();
}

}  // namespace bellhop
