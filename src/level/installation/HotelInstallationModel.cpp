/*
 * Reads a fixture's scene data, has its logic object created and keeps its look in step with that
 * object's unlock state and level. Build takes effect once: EntityMgr creates the scene thing, and
 * UnLock(false) applies the current look. For growth, UpLv loads an effect, and once loading has
 * ended a timer applies the new look through the same UnLock(false). The need and out queries
 * answer from needAndOutList, where 0 stands for nothing.
 */
#include "level/installation/HotelInstallationModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/audio/SoundIds.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/resources/ResMgr.h"
#include "level/entity/EntityMgr.h"
#include "level/installation/HotelInstallation.h"
#include "level/installation/SRForLv.h"

namespace bellhop {
namespace {

constexpr const char* kUpLvEffect = "Assets/Prefabs/Effects/Scence/UpLv.prefab";
constexpr float kUpLvEffectSeconds = 2;
/// When the effect's cloud hides the change of look.
constexpr float kUpLvRevealSeconds = 0.5F;

}  // namespace

void HotelInstallationModel::Read(const Element& fields) {
    thingId = fields.Require<int>("thingId");
    fields.Read("characterType", characterType,
                {{"Waiter", ActorType::Waiter}, {"Receptionist", ActorType::Receptionist}});
    fields.Read("autoMake", autoMake);
    fields.Read("handMake", handMake);
    fields.Read("needGuestForMove", needGuestForMove);
    fields.Read("showItem", showItem);
    fields.Read("itemBindBody", itemBindBody);
    fields.Read("workSoundId", workSoundId);
    if (workSoundId == Sound::None) {
        workSoundId = Sound::Work;
    }
    ReadNeedAndOutList(fields);
    if (const Node* places = FindPart("putPlace")) {
        putPlace = places->Children();
    }
    if (const Node* spine = FindPart("Spine")) {
        spineAniHandle = spine->Get<SpineAniHandle>();
    }
}

void HotelInstallationModel::ReadNeedAndOutList(const Element& fields) {
    const auto needIds = fields.Get<std::vector<int>>("needId");
    const auto outIds = fields.Get<std::vector<int>>("outId");
    if (!needIds.empty() && !outIds.empty() && needIds.size() != outIds.size()) {
        fields.Fail("needs one outId for each needId");
    }
    for (std::size_t i = 0; i < std::max(needIds.size(), outIds.size()); ++i) {
        // A missing list counts as zeros: needs 3 and 4 without outs give {3, 0} and {4, 0}. The
        // size check above keeps both indexes in range when both lists are filled.
        needAndOutList.push_back({needIds.empty() ? 0 : needIds[i], outIds.empty() ? 0 : outIds[i]});
    }
}

void HotelInstallationModel::Build() {
    if (std::exchange(built_, true)) {
        return;
    }
    EntityMgr::Instance().CreateSceneThing(*this);
    UnLock(false);
}

// The flag picks the manner, not the state: true plays the effect first and comes back here later
// with false, while false shows at once whatever owner->unLock says. Without an owner, false
// changes nothing.
void HotelInstallationModel::UnLock(bool unlock) {
    if (unlock) {
        UpLv();
        return;
    }
    if (!owner) {
        return;
    }
    if (Node* objLock = node().Find("lock")) {
        objLock->SetActive(!owner->unLock);
    }
    if (Node* objUnlock = node().Find("unlock")) {
        objUnlock->SetActive(owner->unLock);
    }
    if (owner->unLock) {
        UpdateSprite();
        // Staff may have set it to work while the level-up effect was playing.
        if (!owner->working) {
            owner->PlayIdle();
        }
    }
}

void HotelInstallationModel::UpLv() {
    ResMgr::Instance().InstantiateAsync(kUpLvEffect, {this, &HotelInstallationModel::OnUpLvEffectLoaded}, &node());
}

void HotelInstallationModel::OnUpLvEffectLoaded(Node* effect) {
    // Started before the null check, so the new look appears even when the effect could not be
    // loaded.
    Entity::AddTimer(kUpLvRevealSeconds, {this, [this] { UnLock(false); }});
    if (!effect) {
        return;
    }
    // The effect stays for 2 seconds, which is 1.5 past the change of look.
    Entity::AddTimer(kUpLvEffectSeconds, {effect, [effect] { ResMgr::Instance().RecycleObj(effect); }});
    if (auto* skeleton = effect->Get<SpineAniHandle>()) {
        skeleton->PlayAniByName("animation");
    }
}

// Needs owner to be set. At curLv 3, a skeleton whose rig has a skin named level3 switches to it;
// one without it keeps the skin it has.
void HotelInstallationModel::UpdateSprite() {
    for (SRForLv* sprite : node().GetAllBelow<SRForLv>()) {
        sprite->Follow(thingId, owner->curLv);
    }
    const std::string skin = fmt::format("level{}", owner->curLv);
    for (Skeleton* skeleton : node().GetAllBelow<Skeleton>()) {
        if (skeleton->GetRig() && skeleton->GetRig()->skins.contains(skin)) {
            skeleton->SetSkin(skin);
        }
    }
}

NeedAndOut HotelInstallationModel::Entry(int index) const {
    // An index outside the list, a negative one included, gives a default entry.
    return index >= 0 && index < std::ssize(needAndOutList) ? needAndOutList[index] : NeedAndOut{};
}

// The first entry wins when a need is listed twice, and 0 means no entry or one without an out.
int HotelInstallationModel::GetOutIdByNeedId(int needId) const {
    const auto entry = std::ranges::find(needAndOutList, needId, &NeedAndOut::needId);
    return entry == needAndOutList.end() ? 0 : entry->outId;
}

// Works as a membership test that returns the id itself or 0.
int HotelInstallationModel::GetOutIdByOutId(int outid) const {
    return std::ranges::count(needAndOutList, outid, &NeedAndOut::outId) > 0 ? outid : 0;
}

// False for a list read from outs alone, whose needs were filled in as 0.
bool HotelInstallationModel::CheckNeedFood() const {
    return std::ranges::any_of(needAndOutList, [](const NeedAndOut& entry) { return entry.needId > 0; });
}

SpineAniHandle* HotelInstallationModel::GetDefaultAni() const {
    const Node* part = FindPart("SpineDefaultAni");
    return part ? part->Get<SpineAniHandle>() : nullptr;
}

Node* HotelInstallationModel::FindPart(std::string_view name) const {
    Node* part = node().Find(name);
    Node* unlocked = node().Find("unlock");
    // A part found from the model's own node wins; the unlock node is the fallback.
    return part || !unlocked ? part : unlocked->Find(name);
}

Node& HotelInstallationModel::Part(std::string_view name) const {
    Node* part = FindPart(name);
    return part ? *part : node().At(name);
}

}  // namespace bellhop
