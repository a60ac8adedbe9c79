/*
 * Works through a list of prefab rows, asking ResMgr for one instance in each Update and placing
 * it when it arrives. `loadCount_` counts down the rows still to be requested, while
 * `loadedCount_` counts up those placed, and the load callback runs when the latter reaches the
 * number of rows. Hiding in `destoryOnHide` mode destroys what was placed and starts a new round.
 */
#include "framework/resources/AsyncLoadObj.h"

#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "framework/core/ZLogger.h"
#include "framework/resources/ResMgr.h"

namespace bellhop {

void AsyncLoadObj::Read(const Element& fields) {
    fields.Read("destoryOnHide", destoryOnHide);
    for (const Element* element : fields.Children("load")) {
        AsyncObjData& row = asyncLoads.emplace_back();
        row.loadPath = element->Require("loadPath");
        element->Read("pos", row.pos);
        element->Read("order", row.order);
        element->Read("parentPath", row.parentPath);
        element->Read("scale", row.scale);
    }
}

void AsyncLoadObj::OnEnable() {
    if (destoryOnHide) {
        Load();
    }
}

void AsyncLoadObj::Start() {
    if (!destoryOnHide) {
        Load();
    }
}

void AsyncLoadObj::OnDisable() {
    if (destoryOnHide) {
        UnLoadObjects();
    }
}

void AsyncLoadObj::Load() {
    loadCount_ = asyncLoads.size();
    // Remembered so that Update requests nothing in the frame in which loading begins.
    startFrame_ = Time::Frame();
}

void AsyncLoadObj::Update() {
    if (loadCount_ == 0 || Time::Frame() == startFrame_) {
        return;
    }
    // Counting down gives the index directly: three rows are requested as 2, 1, 0. A row is used
    // up even when its parent is missing, so the next Update moves on instead of repeating the
    // error.
    const std::size_t index = --loadCount_;
    const AsyncObjData& row = asyncLoads[index];
    Node* parent = row.parentPath == node().name ? &node() : node().Find(row.parentPath);
    if (!parent) {
        ZLogger::LogError("{}: there is no node \"{}\" to hold {}", node().Path(), row.parentPath, row.loadPath);
        return;
    }
    // `round_` is copied at the time of the request, for OnLoaded to compare with its value on
    // arrival.
    const auto place = [this, index, round = round_](Node* obj) { OnLoaded(index, round, obj); };
    ResMgr::Instance().InstantiateAsync(row.loadPath, {this, place}, parent);
}

void AsyncLoadObj::OnLoaded(std::size_t index, int round, Node* obj) {
    // An instance requested before a hiding belongs to an earlier round and is destroyed, not
    // placed or counted.
    if (!obj || round != round_) {
        ResMgr::Instance().UnLoadInstance(obj);
        return;
    }
    loadObjects_.emplace_back(obj);
    const AsyncObjData& row = asyncLoads[index];
    obj->SetSiblingIndex(row.order);
    obj->SetScale(row.scale);
    obj->SetLocalPosition(row.pos);
    if (++loadedCount_ == asyncLoads.size()) {
        loadback_();
    }
}

void AsyncLoadObj::UnLoadObjects() {
    for (Node* obj : std::exchange(loadObjects_, {})) {
        ResMgr::Instance().UnLoadInstance(obj);
    }
    loadedCount_ = 0;
    ++round_;
}

}  // namespace bellhop
