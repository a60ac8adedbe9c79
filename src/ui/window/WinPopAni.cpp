/*
 * Reads an open and a close movement and plays both through one tweener, so that one replaces the
 * other. Activating the component plays the open movement and reports ShowEnd when it completes;
 * CloseWinAnim plays the close movement and then runs the callback it was given.
 */
#include "ui/window/WinPopAni.h"

#include <fmt/format.h>

#include "engine/data/Element.h"
#include "engine/tween/Tweens.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void WinPopAni::Read(const Element& fields) {
    fields.Read("type", animType_, {{"position", AnimType::Position}, {"scale", AnimType::Scale}});
    open_ = ReadValue(fields, "open");
    close_ = ReadValue(fields, "close");
}

WinPopAni::WinAnimationValue WinPopAni::ReadValue(const Element& fields, std::string_view tag) const {
    const std::vector<const Element*> found = fields.Children(tag);
    // Exactly one such element with an "of" is accepted: none, two, or one without it is a content
    // failure.
    if (found.size() != 1 || !found.front()->Has("of")) {
        fields.Fail(fmt::format("needs one <{} of=\"...\">", tag));
    }
    const Element& value = *found.front();
    return {ReadNode(value, "of"), value.Require<Vec2>("from"), value.Require<Vec2>("to"), value.Require<float>("time"),
            value.Get("ease", Ease::OutBack)};
}

void WinPopAni::OnEnable() {
    Play(open_).OnComplete({this, &WinPopAni::OnOpened});
}

void WinPopAni::OnOpened() {
    WindowMgr::Instance().onMoment.Emit(WindowMoment::ShowEnd, node().name);
}

void WinPopAni::CloseWinAnim(Action callback) {
    // The window is as good as hiding from here on, so it takes no more taps; showing it lifts this.
    node().interactable = false;
    Play(close_).OnComplete(std::move(callback));
}

Tween WinPopAni::Play(const WinAnimationValue& value) {
    // Stops a movement that is still running, so that two tweens don't pull at the node together.
    // The node then jumps to its start value, even from halfway.
    Stop();
    if (animType_ == AnimType::Scale) {
        value.obj->SetScale(value.froms);
        tweener_ = Tweens::Scale(*value.obj, value.tos, value.time);
    } else {
        value.obj->SetLocalPosition(value.froms);
        tweener_ = Tweens::MoveLocal(*value.obj, value.tos, value.time);
    }
    return tweener_.SetEase(value.ease);
}

}  // namespace bellhop
