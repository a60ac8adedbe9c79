/*
 * Keeps a list of images, each with its own sprites, and switches them all to the pictures of one
 * level. Read fills the list from the prefab's fields, and SetData works from it, so Read has to
 * come first.
 */
#include "hub/upgrade/upGradeIconScript.h"

#include <fmt/format.h>

#include <string>

#include "engine/data/Element.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/presentation/SpineAniHandle.h"
#include "level/config/HotelInstallationConf.h"

namespace bellhop {

void upGradeIconScript::Read(const Element& fields) {
    for (const Element* entry : fields.Children("resForLvs")) {
        ResForLvs& part = resForLvs_.emplace_back();
        part.node = node().Require<Image>(entry->Require("node"));
        // The order of the names matters, since AtLevel later picks from this list by level.
        for (const std::string& name : entry->Require<std::vector<std::string>>("sprites")) {
            part.sprites.push_back(SpriteLibrary::Get().Find(name));
            if (!part.sprites.back()) {
                entry->Fail(fmt::format("names the sprite \"{}\", which does not exist", name));
            }
        }
    }
}

void upGradeIconScript::SetData(int level) {
    for (const auto& [image, sprites] : resForLvs_) {
        image->sprite = AtLevel(sprites, level);
        // Sizing follows the sprite change because the native size is that of the sprite now set.
        if (!image->preserveAspect) {
            image->SetNativeSize();
        }
    }
    // Level 2 plays "idle2" on all skeletons found below this node.
    for (SpineAniHandle* skeleton : node().GetAllBelow<SpineAniHandle>()) {
        skeleton->PlayAniByName(fmt::format("idle{}", level));
    }
}

}  // namespace bellhop
