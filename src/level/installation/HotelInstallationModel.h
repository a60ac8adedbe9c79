#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/scene/Component.h"
#include "level/config/ActorType.h"

namespace bellhop {

class HotelInstallation;
class SpineAniHandle;

/// What an installation hands out for a thing that is brought to it; a `needId` of 0 is nothing.
struct NeedAndOut {
    int needId = 0;
    int outId = 0;
};

/// An installation as the hotel's prefab has it. docs/installations.md describes its fields and children.
class HotelInstallationModel : public Component {
public:
    void Read(const Element& fields) override;

    /// Has the installation built, unless that has been tried already.
    void Build();

    /// With `unlock` plays the level-up effect; without, shows the installation as locked or not, as it is.
    void UnLock(bool unlock);

    /// Plays the level-up effect, behind which the new look appears.
    void UpLv();

    /// Gives every sprite and skin that follows an upgrade level the look of that level.
    void UpdateSprite();

    /// These answer 0 when there is no such entry.
    int GetNeedIdByIndex(int index) const { return Entry(index).needId; }
    int GetOutIdByIndex(int index) const { return Entry(index).outId; }
    int GetOutIdByNeedId(int needId) const;
    int GetOutIdByOutId(int outid) const;

    /// Whether something has to be brought here.
    bool CheckNeedFood() const;

    /// A second skeleton that only loops the idle and work animations; null when there is none.
    SpineAniHandle* GetDefaultAni() const;

    /// The child of that name, directly below the model or below its "unlock"; null when there is none.
    Node* FindPart(std::string_view name) const;

    /// The same for a child that must be there. Throws ContentError.
    Node& Part(std::string_view name) const;

    int thingId = 0;
    /// Whom a tap sends.
    ActorType characterType = ActorType::Waiter;
    /// Makes and stocks portions by itself.
    bool autoMake = false;
    /// The waiter stays and works until the portion is made.
    bool handMake = false;
    /// A tap counts only while a guest waits.
    bool needGuestForMove = false;
    /// A guest served here carries the item; with `itemBindBody`, for the rest of the visit.
    bool showItem = false;
    bool itemBindBody = false;
    int workSoundId = 0;
    std::vector<NeedAndOut> needAndOutList;
    /// Where portions and left items appear, in order.
    std::vector<Node*> putPlace;
    SpineAniHandle* spineAniHandle = nullptr;
    Weak<HotelInstallation> owner;

private:
    void Start() override { Build(); }
    void ReadNeedAndOutList(const Element& fields);
    NeedAndOut Entry(int index) const;
    void OnUpLvEffectLoaded(Node* effect);

    bool built_ = false;
};

}  // namespace bellhop
