/*
 * Shows the open offers as a column of icons and keeps one of them selected, with an arrow beside
 * it and its sales window open. Showing the window first settles the group, then lists its offers
 * and selects the first. Icons, offers and the selection share one index, so a refresh of the list
 * must be followed by a new selection or a new position for the arrow. That refresh comes when the
 * window of received items hides.
 */
#include "shop/giftbag/GiftBagListWin.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "framework/events/EvtName.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/giftbag/OfferWindows.h"

namespace bellhop {
namespace {

/// The arrow's node lies this far below the icon that it points at; its picture makes up for it.
constexpr float kArrowBelowIcon = 50;

}  // namespace

void GiftBagListWin::CacheComponent() {
    WindowBase::CacheComponent();
    btnGift_ = Child("icons/btnGift");
    arrow_ = Child("tranArrow");
}

void GiftBagListWin::AddListener() {
    AddListen(EvtName::OnWinShow, {this, &GiftBagListWin::OnWinShow});
    AddListen(EvtName::OnWinHide, {this, &GiftBagListWin::OnWinHide});
}

void GiftBagListWin::OnShow() {
    WindowBase::OnShow();
    // The group has to be settled before ShowIcons() reads its offers, or a spent group would give
    // an empty list and hide the window.
    GiftBagCompontent::Instance().UpdateGiftGroupId();
    if (ShowIcons()) {
        OnSelectChanged(0);
    }
}

bool GiftBagListWin::ShowIcons() {
    userPayConfs_ = GiftBagCompontent::Instance().GetCurGroupGift();
    if (userPayConfs_.empty()) {
        Hide();
        return false;
    }
    // Icons are only ever added, and later lists reuse them: with five icons and three offers, the
    // last two are hidden. Each click handler holds its slot number, not an offer, so it stays
    // right when the slot gets other data.
    while (cacheBtn_.size() < userPayConfs_.size()) {
        const Action onClick{this, [this, index = cacheBtn_.size()] { OnClickIcon(index); }};
        cacheBtn_.push_back(std::make_unique<GiftBagBtnData>(btnGift_->Clone(*btnGift_->Parent()), onClick));
    }
    for (std::size_t i = 0; i < cacheBtn_.size(); ++i) {
        if (i < userPayConfs_.size()) {
            cacheBtn_[i]->SetData(*userPayConfs_[i]);
        } else {
            cacheBtn_[i]->OnHide();
        }
    }
    return true;
}

void GiftBagListWin::OnClickIcon(std::size_t index) {
    const WindowMgr& windows = WindowMgr::Instance();
    // A click on the selected icon does nothing while a sales window is open, but opens it again
    // if neither shows.
    if (index != lastIndex_ || !(windows.HasShow(WinName::GiftBag) || windows.HasShow(WinName::DoubleGift))) {
        OnSelectChanged(index);
    }
}

void GiftBagListWin::OnSelectChanged(std::size_t index) {
    OfferWindows::Close(WinName::GiftBag);
    OfferWindows::Close(WinName::DoubleGift);
    GiftBagCompontent::Instance().OpenWinByConf(*userPayConfs_[index]);
    PointAt(index);
}

// The index changes at once and the arrow in the next frame, where it reads the index afresh, so
// the last of several calls wins. An icon at y 120 puts the arrow at y 70.
void GiftBagListWin::PointAt(std::size_t index) {
    lastIndex_ = index;
    // The column has laid its icons out by then.
    const auto moveArrow = [this] {
        arrow_->SetPosition({arrow_->Position().x, cacheBtn_[lastIndex_]->node().Position().y - kArrowBelowIcon});
    };
    Scene::Get().NextFrame({this, moveArrow});
}

void GiftBagListWin::OnWinShow(const Args& args) {
    const auto name = args.Get<std::string>(0);
    if (name == WinName::GiftBag || name == WinName::DoubleGift) {
        Transform().BringToFront();
    }
}

void GiftBagListWin::OnWinHide(const Args& args) {
    if (args.Get<std::string>(0) != WinName::DisplayItem) {
        return;
    }
    // Taken before ShowIcons() replaces the list, after which the old index may mean another offer
    // or none.
    const UserPayConf* selected = userPayConfs_[lastIndex_];
    if (!ShowIcons()) {
        return;
    }
    // While half of a pair is left, the window that sells both is still open.
    const auto otherHalf = std::ranges::find_if(userPayConfs_, [selected](const UserPayConf* offer) {
        return selected->brother > 0 && (offer == selected || offer->key() == selected->brother);
    });
    if (otherHalf != userPayConfs_.end()) {
        PointAt(static_cast<std::size_t>(otherHalf - userPayConfs_.begin()));
    } else {
        OnSelectChanged(0);
    }
}

void GiftBagListWin::OnHide() {
    WindowBase::OnHide();
    for (const auto& icon : cacheBtn_) {
        icon->OnHide();
    }
}

}  // namespace bellhop
