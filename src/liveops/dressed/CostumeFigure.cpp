/*
 * Loads a costume's skeleton into a figure and plays an animation on it, either for the worn
 * costume when the figure is enabled or for a costume passed to Show.
 */
#include "liveops/dressed/CostumeFigure.h"

#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/dressed/DressedConf.h"

namespace bellhop {

void CostumeFigure::Read(const Element& fields) {
    ActorType role{};
    // Without a readable role wornBy_ stays empty, and OnEnable leaves the figure to whoever calls
    // Show.
    if (fields.Read("wornBy", role, {{"waiter", ActorType::Waiter}, {"receptionist", ActorType::Receptionist}})) {
        wornBy_ = role;
    }
    fields.Read("animation", animation_);
    fields.Read("loop", loop_);
}

void CostumeFigure::OnEnable() {
    if (const DressedConf* costume = wornBy_ ? DressedCompontents::Instance().Worn(*wornBy_) : nullptr) {
        Show(*costume);
    }
}

void CostumeFigure::Show(const DressedConf& costume) {
    SpineAniHandle* figure = node().Require<SpineAniHandle>();
    const std::string& animation = animation_.empty() ? costume.defultAnim : animation_;
    // The animation can start only once the new skeleton is in. The callback holds its own copy of
    // the name, because the local reference ends with this call.
    figure->ReloadSpine(costume.skeletonData,
                        {this, [this, figure, animation] { figure->PlayAniByName(animation, loop_); }});
}

}  // namespace bellhop
