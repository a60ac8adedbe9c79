#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "engine/scene/Scene.h"
#include "framework/core/Singleton.h"

namespace bellhop {

/// Loads assets and builds prefabs by address, and keeps recycled instances for reuse. An asset is released by
/// dropping its pointer.
class ResMgr : public Singleton<ResMgr> {
public:
    /// Answers in a later frame, in the order of the requests, with null when the load failed. Requests for one
    /// address share one load.
    template <class T>
    void LoadAssetAsync(std::string path, Callback<std::shared_ptr<const T>> callback) {
        Assets::Get().Load<T>(std::move(path), std::move(callback));
    }

    /// `callback` gets each asset that loads; `onAllBack` runs after the last, whether or not all did.
    template <class T>
    void LoadAssetWithLabel(std::string_view label, Callback<const T&> callback, Action onAllBack = {}) {
        for (const std::string& address : Assets::Get().WithLabel(label)) {
            LoadAssetAsync<T>(address, {this, [callback](const std::shared_ptr<const T>& asset) {
                                            if (asset) {
                                                callback(*asset);
                                            }
                                        }});
        }
        Scene::Get().NextFrame(std::move(onAllBack));
    }

    /// Hands over an instance named after its address: a pooled one inside this call, a new one in a later frame, and
    /// null when that fails or the parent has gone. Nothing is built for a callback whose owner has gone.
    void InstantiateAsync(std::string path, Callback<Node*> callBack, Node* parent = nullptr,
                          bool instantiateInWorldSpace = false, bool active = true);

    /// Switches the instance off and pools it under its name. Null, and an instance already pooled, are ignored.
    void RecycleObj(Node* obj);

    /// Destroys the instance; null is ignored.
    void UnLoadInstance(Node* obj);

    /// Destroys every pooled instance.
    void ReleaseAllCache();

    /// Starts `loadGuide`, which is not waited for, and loads the tables; "OnResInited" follows.
    void InitStartRes(const Action& loadGuide = {});

private:
    Node* TakePooled(std::string_view path);
    Node& PoolRoot();

    std::map<std::string, std::vector<Weak<Node>>, std::less<>> objPool_;
    Weak<Node> gameObjPool_;
};

}  // namespace bellhop
