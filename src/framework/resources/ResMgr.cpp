/*
 * Creates prefab instances and recycles them through a pool kept by address. InstantiateAsync
 * first tries TakePooled and otherwise builds in the next frame; RecycleObj switches an instance
 * off, parks it under the pool's root and files it for the next request. The instance's name ties
 * both ends together, so it must still be its address when it is recycled.
 */
#include "framework/resources/ResMgr.h"

#include "framework/events/EvtManager.h"
#include "framework/tables/ConfigsMgr.h"

namespace bellhop {
namespace {

constexpr const char* kPoolTag = "GameObjPool";

Node* BuildInstance(const std::string& path, Node& parent, bool inWorldSpace, bool active) {
    Node* instance = Assets::Get().InstantiateNow(path, parent);
    if (instance) {
        instance->name = path;
        if (inWorldSpace) {
            instance->SetPosition(instance->placement.anchoredPosition);
        }
        instance->SetActive(active);
    }
    return instance;
}

}  // namespace

void ResMgr::InstantiateAsync(std::string path, Callback<Node*> callBack, Node* parent, bool instantiateInWorldSpace,
                              bool active) {
    // A caller that gives no callback still wants the instance, unlike one that has gone.
    if (callBack == Callback<Node*>()) {
        callBack = {this, [] {}};
    }
    if (!callBack) {
        return;
    }
    if (Node* pooled = TakePooled(path)) {
        pooled->SetParent(parent ? *parent : Scene::Get().Root(), instantiateInWorldSpace);
        pooled->SetActive(active);
        callBack(pooled);
        return;
    }
    // The parent may be destroyed before the next frame, so it is held weakly and tested again in
    // `build`, as is the callback's owner.
    const Weak<Node> target = parent ? parent : &Scene::Get().Root();
    const auto build = [=] {
        if (callBack) {
            callBack(target ? BuildInstance(path, *target, instantiateInWorldSpace, active) : nullptr);
        }
    };
    Scene::Get().NextFrame({this, build});
}

Node* ResMgr::TakePooled(std::string_view path) {
    const auto stack = objPool_.find(path);
    // Takes the most recently recycled instance first. Those destroyed or doomed while pooled are
    // dropped along the way, so the loop may pop several before one is usable.
    while (stack != objPool_.end() && !stack->second.empty()) {
        Node* instance = stack->second.back();
        stack->second.pop_back();
        if (instance && !instance->Doomed()) {
            return instance;
        }
    }
    return nullptr;
}

void ResMgr::RecycleObj(Node* obj) {
    if (!obj) {
        return;
    }
    obj->SetActive(false);
    // Being a child of the pool's root marks an instance as pooled. Filing it a second time would
    // let two callers receive the same one.
    if (obj->Parent() != &PoolRoot()) {
        obj->SetParent(PoolRoot());
        objPool_[obj->name].emplace_back(obj);
    }
}

Node& ResMgr::PoolRoot() {
    // Held weakly, so a root that was destroyed is looked up by its tag again, or made anew, at
    // the next use.
    if (!gameObjPool_) {
        gameObjPool_ = Scene::Get().FindWithTag(kPoolTag);
    }
    if (!gameObjPool_) {
        gameObjPool_ = &Scene::Get().Root().AddChild(kPoolTag);
    }
    return *gameObjPool_;
}

void ResMgr::UnLoadInstance(Node* obj) {
    if (obj) {
        obj->Destroy();
    }
}

void ResMgr::ReleaseAllCache() {
    // The pool is emptied before anything is destroyed, so no request can find an instance that is
    // on its way out.
    for (const auto& [address, stack] : std::exchange(objPool_, {})) {
        for (Node* instance : stack) {
            UnLoadInstance(instance);
        }
    }
}

void ResMgr::InitStartRes(const Action& loadGuide) {
    loadGuide();
    // The event is sent from the callback given to InitConfigs, not straight after the call.
    ConfigsMgr::Instance().InitConfigs({this, [] { EvtManager::Instance().DispatchEvent(EvtName::OnResInited); }});
}

}  // namespace bellhop
