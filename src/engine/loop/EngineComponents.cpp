/*
 * Registers the engine's component classes, each under a fixed name, with the ComponentTypes it is
 * given. The Engine constructor calls it before it mounts the assets and indexes the prefabs.
 */
#include "engine/loop/EngineComponents.h"

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Layout.h"
#include "engine/controls/ScrollArea.h"
#include "engine/controls/Toggle.h"
#include "engine/prefab/ComponentTypes.h"
#include "engine/scene/Canvas.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"

namespace bellhop {

// The strings are what prefabs refer to, so they are part of the content format: a class can be
// renamed freely, but changing its string breaks the prefabs that use it. A new engine component
// needs its own line here before a prefab can name it.
void AddEngineComponents(ComponentTypes& types) {
    types.Add<BoneFollower>("BoneFollower");
    types.Add<Button>("Button");
    types.Add<Camera>("Camera");
    types.Add<Canvas>("Canvas");
    types.Add<ClipPlayer>("ClipPlayer");
    types.Add<Dropdown>("Dropdown");
    types.Add<FitContent>("FitContent");
    types.Add<Image>("Image");
    types.Add<InputField>("InputField");
    types.Add<Label>("Label");
    types.Add<LayoutGroup>("LayoutGroup");
    types.Add<RectMask>("RectMask");
    types.Add<ScrollArea>("ScrollArea");
    types.Add<Skeleton>("Skeleton");
    types.Add<SortingGroup>("SortingGroup");
    types.Add<SpriteMask>("SpriteMask");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<Toggle>("Toggle");
    types.Add<ToggleGroup>("ToggleGroup");
}

}  // namespace bellhop
