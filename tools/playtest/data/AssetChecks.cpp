/*
 * Loads the rigs and builds the prefabs under Assets/, then creates each registered window in a
 * playing game and inspects its clips. The first part needs only the loaders, the second a game
 * that is up, so the driver is killed and started again between them. Every asset and window is a
 * check of its own.
 */
#include <algorithm>

#include "app/backoffice/BackOffice.h"
#include "engine/clip/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "engine/prefab/NodeBuilder.h"
#include "engine/skeleton/Rig.h"
#include "framework/presentation/ClipEventAttach.h"
#include "playtest/data/DataCheck.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// A window whose open or close clip does not end in the event would never finish showing or hiding.
void CheckWindowClips(const DataCheck& check, const Node& root) {
    const auto* player = root.Get<ClipPlayer>();
    // Only a player on the root itself is looked at; a window without one has no clips to check.
    if (!player) {
        return;
    }
    for (const Clip& clip : player->Clips()) {
        const std::string name = ToLower(clip.name);
        if (name.find("open") != name.npos || name.find("close") != name.npos) {
            // The event must occur exactly once: a clip with none or with two is a fault.
            const bool ends = std::ranges::count(clip.events, "OnAniComplate", &Clip::Event::name) == 1;
            check.Require(ends && root.Get<ClipEventAttach>(),
                          fmt::format("clip \"{}\" does not report its end", name));
        }
    }
}

}  // namespace

void CheckAssets(DataCheck& check, GameDriver& driver) {
    // Registered before any prefab is built, since building looks up component types.
    AddBackOfficeTypes(ComponentTypes::Get());
    Assets& assets = Assets::Get();
    for (const std::string_view extension : {".rig", ".asset"}) {
        for (const std::string& address : assets.List("Assets/", extension)) {
            check.File(address, [&] { assets.LoadNow<Rig>(address); });
        }
    }
    for (const std::string& address : assets.List("Assets/", ".prefab")) {
        check.File(address, [&] {
            if (const auto blueprint = assets.LoadNow<Blueprint>(address)) {
                const NodeBuilder readsEveryField(blueprint);
            }
        });
    }

    // Some windows read the player's state as they bind their widgets.
    driver.Kill();
    // Starting is a check of its own, so that its errors are not held against the first window.
    check.File("boot", [&] { driver.EnsurePlaying(); });
    WindowMgr& windows = WindowMgr::Instance();
    for (const std::string& name : windows.RegisteredNames()) {
        check.File(name, [&] {
            // Held weakly because the window may go away during the wait, which then ends without
            // a clip check.
            const Weak<WindowBase> window = windows.FindOrCreate(name);
            driver.Until([&] { return !window || window->IsLoaded(); }, "its prefab");
            if (window) {
                CheckWindowClips(check, window->Transform());
            }
        });
    }
}

}  // namespace bellhop
