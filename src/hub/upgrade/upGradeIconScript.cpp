#include "hub/upgrade/upGradeIconScript.h"

#include <fmt/format.h>

#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/presentation/SpineAniHandle.h"
#include "level/config/HotelInstallationConf.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void upGradeIconScript::Read(const Element& fields) {
    for (const Element* entry : fields.Children("resForLvs")) {
        resForLvs_.push_back(
            {node().Require<Image>(entry->Require("node")), entry->Require<std::vector<std::string>>("sprites")});
    }
}

void upGradeIconScript::SetData(int level) {
    for (const auto& [image, sprites] : resForLvs_) {
        // Until it has a sprite, an image would show as a plain rectangle.
        image->SetEnabled(image->sprite != nullptr);
        UIExp::setSprite(image, AtLevel(sprites, level), !image->preserveAspect,
                         {image, [shown = image] { shown->SetEnabled(true); }});
    }
    for (SpineAniHandle* skeleton : node().GetAllBelow<SpineAniHandle>()) {
        skeleton->PlayAniByName(fmt::format("idle{}", level));
    }
}

}  // namespace bellhop
