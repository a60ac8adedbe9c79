/*
 * Implements the item side of UIUtils: the tip that lists a pack's contents, and icons that fly
 * between two points. The tip is loaded once and reused, and the keeper holds the latest request
 * so that one made during the load is shown when it ends. Flights keep no state here, and their
 * callback runs on a separate timer.
 */
#include <optional>

#include "engine/core/Weak.h"
#include "framework/core/Singleton.h"
#include "framework/resources/ResMgr.h"
#include "framework/time/TimerMgr.h"
#include "level/inventory/ItemConf.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/GiftItemTip.h"
#include "ui/items/ItemFlight.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// From the end of a flight's travelling time to its callback.
constexpr float kFlightCallbackLag = 0.25F;

/// Loads the game's one pack tip at its first use, and remembers what it is to show.
class PackTipKeeper : public Singleton<PackTipKeeper> {
public:
    struct Request {
        GiftPackConf pack;
        Vec2 pos;
        std::string title;
    };

    void Show(Request request) {
        // A repeated request for the same pack at the same place only restarts the hide timer; the
        // bubble is not filled again.
        if (tip_ && tip_->IsShow() && latest_ && latest_->pack.id == request.pack.id && latest_->pos == request.pos) {
            tip_->Refresh();
            return;
        }
        latest_ = std::move(request);
        // During a load a new request merely replaces `latest_`, so the last one wins and no
        // second tip is loaded.
        if (tip_) {
            tip_->SetData(latest_->pack, latest_->pos, latest_->title);
        } else if (!std::exchange(loading_, true)) {
            ResMgr::Instance().InstantiateAsync("Assets/Prefabs/Windows/GiftItemTip.prefab",
                                                {this, &PackTipKeeper::OnLoaded}, &WindowMgr::Instance().TipPanel());
        }
    }

    void Hide() {
        // Forgetting the request also covers a load still under way: OnLoaded then finds nothing
        // to show.
        latest_.reset();
        if (tip_) {
            tip_->Hide();
        }
    }

private:
    void OnLoaded(Node* obj) {
        // Cleared before the null check, so that after a failed load the next Show tries again.
        loading_ = false;
        if (!obj) {
            return;
        }
        tip_ = obj->Require<GiftItemTip>();
        // With the tip hidden, the Show below cannot take its shortcut for a repeated request and
        // does fill the bubble.
        tip_->Hide();
        if (latest_) {
            Show(*latest_);
        }
    }

    Weak<GiftItemTip> tip_;
    std::optional<Request> latest_;
    bool loading_ = false;
};

}  // namespace

void UIUtils::ShowItemTip(const GiftPackConf& conf, Vec2 pos, std::string title) {
    PackTipKeeper::Instance().Show({conf, pos, std::move(title)});
}

void UIUtils::HideItemTip() {
    PackTipKeeper::Instance().Hide();
}

void UIUtils::MoveItemAni(const ItemConf& item, Vec2 startPos, Vec2 targetPos, Action back) {
    const ItemFlight::Route route{.icon = item.icon, .from = startPos, .to = targetPos};
    ItemFlight::Take(WindowMgr::Instance().TipPanel(), {kUnowned, [route](ItemFlight& flight) { flight.Fly(route); }});
    if (back) {
        // A path of 900 at the default speed of 600 takes 1.5 s, so `back` runs after 1.75 s. The
        // timer starts now and does not depend on the icon: `back` runs even if the icon never
        // loads.
        TimerMgr::Instance().AddTimer(route.Seconds() + kFlightCallbackLag, std::move(back), false);
    }
}

}  // namespace bellhop
