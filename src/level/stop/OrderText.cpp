/*
 * Writes a text onto the badge by giving each character its own sprite node and stretching the
 * plate to fit. The appear animation runs on the first text after the badge is enabled, and later
 * texts only change the layout.
 */
#include "level/stop/OrderText.h"

#include <fmt/format.h>

#include <string>

#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/presentation/SpineAniHandle.h"

namespace bellhop {

void OrderText::SetText(std::string_view text, ActorType staff) {
    const std::string colour = staff == ActorType::Receptionist ? "yellow" : "blue";
    LayOut(text, colour);
    if (!appeared_) {
        appeared_ = true;
        SpineAniHandle* aniHandle = node().Require<SpineAniHandle>();
        aniHandle->PlayAniByName("appear-" + colour);
        aniHandle->AddAniByName("idle-" + colour, true);
    }
}

void OrderText::LayOut(std::string_view text, std::string_view colour) {
    SpriteLibrary& sprites = SpriteLibrary::Get();
    Node& digits = node().At("plate/txtNum");
    // Nodes are added but not removed; those beyond the text's length are switched off below. The
    // first child is the template, so it has to exist.
    while (digits.ChildCount() < std::ssize(text)) {
        digits.Child(0).Clone(digits);
    }
    const float advance = digits.Child(0).Size().x * kAdvanceShare;
    // The distance between the first and last centres: with an advance of 33, three characters
    // span 66 and sit at -33, 0 and 33.
    const float span = advance * static_cast<float>(std::ssize(text) - 1);
    for (int i = 0; i < digits.ChildCount(); ++i) {
        Node& digit = digits.Child(i);
        digit.SetActive(i < std::ssize(text));
        if (digit.Active()) {
            digit.Require<Image>()->sprite = sprites.Find(fmt::format("badge-{}-{}", colour, text[i]));
            digit.SetLocalPosition({advance * static_cast<float>(i) - span / 2, 0});
        }
    }
    Node& plate = node().At("plate");
    plate.Require<Image>()->sprite = sprites.Find(fmt::format("badge-{}", colour));
    // The width starts from the height and not from the old width, so repeated calls do not widen
    // the plate. A height of 60 gives 60 for one character and 126 for a span of 66.
    plate.SetSize({plate.Size().y + span, plate.Size().y});
}

}  // namespace bellhop
