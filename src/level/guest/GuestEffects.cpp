// The like, the thanks, the gold and the carried item that show that Guest was served.

#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>

#include "engine/clip/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/core/ZLogger.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/resources/ResMgr.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/config/HotelIds.h"
#include "level/entity/NeedIcon.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/Lodging.h"
#include "level/progress/LevelCompontents.h"
#include "level/stop/AttachControl.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kLikeSeconds = 1;
constexpr float kGoldSeconds = 1.21F;
constexpr float kCarriedItemPixels = 60;
constexpr int kHotelsPerCurrency = 4;
constexpr std::array kPraiseAnis{"good-job", "nice", "yeah"};

/// Instantiates an effect that belongs to no guest, so that it plays out whatever becomes of the one who caused it.
template <class Start>
void SpawnEffect(const std::string& path, Node* parent, Vec2 position, Start start) {
    // Loading ends later, so the position and the start function are captured by value. A failed
    // load delivers null and shows nothing.
    const auto onLoaded = [position, start](Node* effect) {
        if (effect) {
            effect->SetPosition(position);
            start(*effect);
        }
    };
    ResMgr::Instance().InstantiateAsync(path, {kUnowned, onLoaded}, parent);
}

/// Puts the effect away and flies the targets' icons from its place to the level's display.
Action FinishEffect(Node& effect, Vec2 from, std::vector<TargetTpye> targets) {
    // The action is bound to the effect, not to the guest, who may be recycled before it runs. The
    // start point and the targets are copied for the same reason.
    return {&effect, [&effect, from, targets = std::move(targets)] {
                ResMgr::Instance().RecycleObj(&effect);
                for (const TargetTpye target : targets) {
                    FightLogic::Instance().MoveTarget(from, target);
                }
            }};
}

}  // namespace

void Guest::GetPatienceGold(int& gold) const {
    // Changes the caller's sum in place by the amount set for the guest's present gear. The result
    // is not clamped, so it can fall below zero.
    gold -= GlobalConfMgr::Instance().GetPatienceGold(static_cast<int>(curWaitType_));
}

// Four hotels in a row share a prefab: integer division turns offsets 0 to 3 from FirstHotel into
// 0, and offset 5 into 1. The doubling is read now and captured, so an item that ends while the
// prefab loads does not change the clip.
void Guest::ShowGold(int num) {
    const LevelCompontents& level = LevelCompontents::Instance();
    const std::string path = fmt::format("Assets/Prefabs/Scenes/Common/ShowGoldAni_{}.prefab",
                                         (level.CurChapter() - HotelIds::FirstHotel) / kHotelsPerCurrency);
    const bool doubled = level.HasSomeItem(LevelItemType::DoubleGold);
    const Vec2 from = gameObject->At("tranGoldAni").Position();
    WindowMgr& windows = WindowMgr::Instance();
    // The effect hangs in the main panel and needs UI coordinates, while FinishEffect gets the
    // unconverted world position.
    SpawnEffect(path, &windows.MainPanel(), WindowMgr::WorldToUIPoints(from), [=](Node& gold) {
        // The format writes the sign in both directions: 25 becomes "+25" and -5 becomes "-5".
        gold.Require<Label>("ZText")->SetText(fmt::format("{:+}", num));
        gold.Require<ClipPlayer>()->Play(doubled ? "hightlight_x2" : "hightlight");
        AddTimer(kGoldSeconds, FinishEffect(gold, from, {TargetTpye::Gold}));
    });
}

bool Guest::NeedIsDroppedItem() const {
    // True while the guest's lodging shows a dropped item with the id of the current need.
    // ShowLike and SetItem use it to leave such a need without a like and without a carried item.
    return lodging_ && lodging_->HasShowDrop() && lodging_->GetDropId() == curNeedId;
}

void Guest::ShowLike() {
    LevelCompontents& level = LevelCompontents::Instance();
    // A like needs a guest still in the green gear and a level that has likes among its unlocked
    // targets. Bath service and dropped items earn none.
    if (WantsBathService() || NeedIsDroppedItem() || curWaitType_ != WaitType::Green ||
        !level.TargetIsUnLock(TargetTpye::Like)) {
        return;
    }
    // Counted at once, not when the effect ends, so progress does not depend on the prefab loading
    // or the animation playing out.
    level.ChangeTargetComplateNum(TargetTpye::Like);
    const Vec2 from = gameObject->At("likePos").Position();
    SpawnEffect("Assets/Prefabs/Scenes/Common/Like.prefab", nullptr, from, [from](Node& like) {
        SpineAniHandle* ani = like.Require<SpineAniHandle>();
        ani->PlayAniByName("appearance");
        ani->AddAniByName("disappearance");
        // The timer, not the end of the second animation, puts the effect away, so both animations
        // have kLikeSeconds in total.
        AddTimer(kLikeSeconds, FinishEffect(like, from, {TargetTpye::Like}));
    });
}

// Thanks for the lodging, given only by a guest who is still green and has one. With the lodging
// it asked for, it shows a random praise and sends off both MatchKey and Key; with another it says
// "thank" and sends Key alone.
void Guest::ShowManzu() {
    if (curWaitType_ != WaitType::Green || !lodging_) {
        return;
    }
    const bool matched = HasAskedLodging();
    const char* aniName = matched ? kPraiseAnis[Random::Level().Index(kPraiseAnis)] : "thank";
    const auto targets = matched ? std::vector{TargetTpye::MatchKey, TargetTpye::Key} : std::vector{TargetTpye::Key};
    const Vec2 from = gameObject->At("manzuPos").Position();
    SpawnEffect("Assets/Prefabs/Scenes/Common/Manzu.prefab", nullptr, from, [=](Node& thanks) {
        // Here the end of the animation triggers the clean-up, as the praises may differ in
        // length.
        thanks.Require<SpineAniHandle>()->PlayAniByName(aniName, false, FinishEffect(thanks, from, targets));
    });
}

// PreOrder has a follower of its own and every other stop shares the second one. Showing and
// hiding must therefore be asked with the same stop, or the wrong holder is switched.
Node& Guest::ItemHolder(OrderType stop) const {
    return gameObject->At(stop == OrderType::PreOrder ? "Spine/preorderFollower" : "Spine/itemFollower");
}

// Puts the current need into the guest's hand. Past the first check targetAttach is used without a
// test, so the guest must be at a stop. Nothing is shown if the installation's model has no item
// to show or the need is the dropped item.
void Guest::SetItem() {
    if (curOrderType_ == OrderType::Arena || WantsBathService()) {
        return;
    }
    const HotelInstallationModel* model = targetAttach->bindSceneThing;
    if (!model) {
        ZLogger::LogError("客人{0}-{1}的bindSceneThing空,curOrderType:{2}", id, targetAttach->name,
                          EnumName(curOrderType_));
        return;
    }
    if (!model->showItem || NeedIsDroppedItem()) {
        return;
    }
    Node& holder = ItemHolder(curOrderType_);
    holder.SetActive(true);
    SetNeedIcon(*holder.Require<SpriteRenderer>("item"), curNeedId, OrderType::Other, kCarriedItemPixels);
}

void Guest::HideItem() {
    // Unlike SetItem, this may be called without a stop, for instance when a level fails. It must
    // run before curOrderType_ and targetAttach move on, since they decide whether and where an
    // item is hidden. An item marked itemBindBody stays in view.
    const HotelInstallationModel* model = targetAttach ? targetAttach->bindSceneThing.Get() : nullptr;
    if (model && model->showItem && !model->itemBindBody) {
        ItemHolder(curOrderType_).SetActive(false);
    }
}

// Clears both holders whatever the stop, including items that HideItem leaves. Other stands for
// any stop but PreOrder.
void Guest::DropAllItems() {
    if (gameObject) {
        ItemHolder(OrderType::PreOrder).SetActive(false);
        ItemHolder(OrderType::Other).SetActive(false);
    }
}

}  // namespace bellhop
