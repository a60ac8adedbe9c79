#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "framework/core/Singleton.h"
#include "level/config/ActorType.h"
#include "level/config/OrderType.h"
#include "level/stand/StandPosData.h"

namespace bellhop {

class AttachControl;
class Node;
class SceneControl;
class StandPosMap;

/// How the hub was last entered, which decides its speech bubble and whether windows open by themselves.
enum class EnterMainStatus { None, Login, FromLevel, HotelChanged, FromFullScreenWindow };

/// Loads the current hotel, moves between its hub and its level view, and is everybody's way to its stops and stands.
class LevelMgr : public Singleton<LevelMgr> {
public:
    /// Replaces the loaded hotel by the current one once that has arrived. If it does not, the old one stays and
    /// `failed` runs.
    void LoadLevel(Action failed = {});
    void OnLevelLoaded(Node& obj);

    void EnterFight();
    void EnterMain();

    /// Starts the queue of windows that open by themselves, unless unfinished payments come first.
    void StartAutoOpen();
    bool IsAutoOpening() const;

    /// Passes a tap through the tutorial's hole on to the stops.
    bool CheckClickWhenGuide(Vec2 screenPoint);

    // The lookups below need a loaded hotel.
    Vec2 GetPosByIndex(int index) const;
    const StandPosData& GetPosData(int index) const;
    StandPath GetMovePosList(int start, int end) const;

    /// The hotel's first stop of that kind, or null.
    AttachControl* GetAttachControl(OrderType ordertype) const;
    AttachControl* GetAttachControlByOutId(int outid) const;

    /// The stand on which a member of staff starts.
    int GetChapterBornIndex(ActorType actorType) const;
    int GetTaxiBornIndex() const;

    /// The item that cleans rooms and tables here; 0 without a hotel.
    int GetCleanId() const;
    void HideAllOrderNum(bool clear);

    EnterMainStatus enterMainStatus = EnterMainStatus::None;
    Weak<Node> curLevelObj;
    Weak<SceneControl> sceneCtl;
    Weak<StandPosMap> standPosMap;
};

}  // namespace bellhop
