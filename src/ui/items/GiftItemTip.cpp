/*
 * Fills a bubble with a pack's title and items and places it at a canvas point so that it stays on
 * the screen. SetData makes the node active first, fits the filled bubble, and starts the hide
 * timer last through Refresh.
 */
#include "ui/items/GiftItemTip.h"

#include <algorithm>

#include "engine/controls/Layout.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/BaseItem.h"

namespace bellhop {
namespace {

constexpr float kTitlePadding = 50;

}  // namespace

void GiftItemTip::OnCreate() {
    content_ = &node().At("content");
    itemRoot_ = &content_->At("Items");
    txtTitle_ = content_->Require<Label>("title");
}

void GiftItemTip::SetData(const GiftPackConf& giftPackConf, Vec2 pos, const std::string& title) {
    Appear();
    node().SetPosition(pos);
    txtTitle_->SetText(title);
    txtTitle_->node().SetActive(!title.empty());
    BaseItem::FillRow(*itemRoot_, giftPackConf.itemid, giftPackConf.num);
    FitBubble();
    Refresh();
}

void GiftItemTip::FitBubble() {
    Node& title = txtTitle_->node();
    title.SetSize({txtTitle_->PreferredSize().x + kTitlePadding, title.Size().y});
    content_->Require<Layout>()->Rebuild();

    // Without room above the point the bubble hangs below it; near a side it slides inwards.
    const Vec2 point = node().Position();
    Vec2& offset = content_->placement.anchoredPosition;
    // The top edge is at half the canvas height, as positions count from the middle. A y scale of
    // -1 mirrors the whole bubble, and the same flip on the title and the items cancels it out, so
    // that they stay upright.
    const Vec2 flip{1, point.y + offset.y + content_->Size().y > kScreenSize.y / 2 ? -1.0F : 1.0F};
    node().SetScale(flip);
    title.SetScale(flip);
    itemRoot_->SetScale(flip);
    // On a canvas 1000 wide, a bubble of 400 has a reach of 300, so a point at x = 450 gives an
    // offset of -150. A bubble wider than the canvas gets reach 0 and is centred; a negative reach
    // would break clamp's precondition.
    const float reach = std::max(0.0F, (kScreenSize.x - content_->Size().x) / 2);
    offset.x = std::clamp(point.x, -reach, reach) - point.x;
}

}  // namespace bellhop
