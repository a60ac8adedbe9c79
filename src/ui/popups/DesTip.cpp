#include "ui/popups/DesTip.h"

#include <algorithm>

#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace bellhop {
namespace {

constexpr Vec2 kTipPadding{40, 40};

}  // namespace

void DesTip::Read(const Element& fields) {
    fields.Read("hideTime", hideTime_);
}

void DesTip::OnCreate() {
    posRoot_ = &node().At("content");
    content_ = &posRoot_->At("con");
    bgRect_ = &content_->At("ZImage");
    txtTitle_ = bgRect_->Require<Label>("txtTips");
    maxWidth_ = txtTitle_->node().Size().x;
}

void DesTip::SetData(const std::string& text, Vec2 pos, bool upDir) {
    Appear();
    posRoot_->SetPosition(pos);
    txtTitle_->SetText(text);

    // The box flips below the point; the text, flipped twice, stays upright.
    const Vec2 flip{1, upDir ? 1.0F : -1.0F};
    content_->SetScale(flip);
    txtTitle_->node().SetScale(flip);
    FitToText();
    Refresh();
}

void DesTip::FitToText() {
    Node& text = txtTitle_->node();
    text.SetSize({maxWidth_, 0});
    const Vec2 wanted = txtTitle_->PreferredSize();
    text.SetSize({std::min(wanted.x + 1, maxWidth_), wanted.y + 1});
    bgRect_->SetSize(text.Size() + kTipPadding);

    // Near a side of the screen the box slides inwards, while its tail stays on the point.
    const float x = posRoot_->Position().x;
    const float reach = (kScreenSize.x - bgRect_->Size().x) / 2;
    bgRect_->placement.anchoredPosition.x = std::clamp(x, -reach, reach) - x;
}

}  // namespace bellhop
