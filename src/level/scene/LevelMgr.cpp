/*
 * Swaps hotel scenes and passes calls on to the loaded one. LoadLevel starts an asynchronous load,
 * whose callback checks the new object before OnLevelLoaded unloads the old hotel and stores the
 * new object with its SceneControl and StandPosMap. The hub, level and lookup methods then work
 * through these stored references, so most of them need a finished load.
 */
#include "level/scene/LevelMgr.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/Node.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/resources/ResMgr.h"
#include "framework/save/DataUtils.h"
#include "hub/dialog/SceneDialogCompontent.h"
#include "hub/scene/SceneControl.h"
#include "hub/state/GlobCompontents.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/progress/LevelCompontents.h"
#include "level/stand/StandPosMap.h"
#include "level/stop/AttachControl.h"
#include "platform/sdk/SDKMgr.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

// Checked before the old hotel is given up, since OnLevelLoaded requires both components.
bool IsHotel(const Node& obj) {
    const bool complete = obj.Get<SceneControl>() && obj.Get<StandPosMap>();
    if (!complete) {
        ZLogger::LogError("{} needs a SceneControl and a StandPosMap on its root", obj.name);
    }
    return complete;
}

}  // namespace

void LevelMgr::LoadLevel(Action failed) {
    ResMgr::Instance().ReleaseAllCache();
    const auto onLoaded = [this, failed = std::move(failed)](Node* obj) {
        if (obj && IsHotel(*obj)) {
            OnLevelLoaded(*obj);
            return;
        }
        // Reached with a null object as well as with one that IsHotel turned down. `curLevelObj`
        // has not been touched yet, so the old hotel remains in use.
        ResMgr::Instance().UnLoadInstance(obj);
        failed();
    };
    ResMgr::Instance().InstantiateAsync(LevelCompontents::Instance().GetLevelResPath(), {this, onLoaded});
}

void LevelMgr::OnLevelLoaded(Node& obj) {
    obj.name = fmt::format("Level_{}", LevelCompontents::Instance().CurChapter());
    ResMgr::Instance().UnLoadInstance(curLevelObj);
    curLevelObj = &obj;
    obj.SetPosition({});
    obj.placement.rotation = 0;
    sceneCtl = obj.Require<SceneControl>();
    standPosMap = obj.Require<StandPosMap>();
    // Dispatched once all three references point to the new hotel, so that listeners can already
    // use the lookups. `upOverList` is cleared afterwards; clearing it earlier would hide its
    // entries from a listener that reads them during the event.
    EvtManager::Instance().DispatchEvent(EvtName::OnLevelLoaded);
    UpgradeCompontents::Instance().upOverList.clear();
}

void LevelMgr::EnterFight() {
    SceneDialogCompontent::Instance().HideDialog();
    sceneCtl->EnterLevel();
}

void LevelMgr::EnterMain() {
    DataUtils::SaveChangedToServer();
    // Set before the scene enters the hub, so that code run by EnterMain() finds the new status.
    enterMainStatus = EnterMainStatus::FromLevel;
    GlobCompontents::Instance().SaveCurEixtComplate(WinName::Upgrade, 0);
    sceneCtl->EnterMain();
}

void LevelMgr::StartAutoOpen() {
    // The payment check comes first in the condition and therefore runs even when no hotel is
    // loaded.
    if (!SDKMgr::Instance().CheckHistoryPayData() && sceneCtl) {
        sceneCtl->StartAutoOpen();
    }
}

bool LevelMgr::IsAutoOpening() const {
    return sceneCtl && sceneCtl->AutoOpening();
}

bool LevelMgr::CheckClickWhenGuide(Vec2 screenPoint) {
    return sceneCtl && sceneCtl->CheckClick(screenPoint);
}

Vec2 LevelMgr::GetPosByIndex(int index) const {
    return standPosMap->GetPosByIndex(index);
}

const StandPosData& LevelMgr::GetPosData(int index) const {
    return standPosMap->GetPosData(index);
}

StandPath LevelMgr::GetMovePosList(int start, int end) const {
    return standPosMap->GetMovePosList(start, end);
}

AttachControl* LevelMgr::GetAttachControl(OrderType ordertype) const {
    return sceneCtl->GetAttachControl(ordertype);
}

AttachControl* LevelMgr::GetAttachControlByOutId(int outid) const {
    return sceneCtl->GetAttachControlByOutId(outid);
}

int LevelMgr::GetChapterBornIndex(ActorType actorType) const {
    if (actorType == ActorType::Waiter) {
        return sceneCtl->waiterBornIndex;
    }
    // The receptionist starts where the check-in desk has its stand for that actor. A hotel
    // without such a desk, or any other kind of actor, gets stand 0.
    const AttachControl* desk = GetAttachControl(OrderType::CheckIn);
    return actorType == ActorType::Receptionist && desk ? desk->GetPosIndex(actorType) : 0;
}

int LevelMgr::GetTaxiBornIndex() const {
    return sceneCtl->taxiBornIndex;
}

int LevelMgr::GetCleanId() const {
    return sceneCtl ? sceneCtl->curCleanId : 0;
}

void LevelMgr::HideAllOrderNum(bool clear) {
    if (sceneCtl) {
        sceneCtl->HideAllOrderNum(clear);
    }
}

}  // namespace bellhop
