#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// One prefab that an AsyncLoadObj places.
struct AsyncObjData {
    std::string loadPath;
    Vec2 pos;
    /// The sibling index.
    int order = 0;
    /// A path below the component's node; empty, or that node's own name, for the node itself.
    std::string parentPath;
    Vec2 scale{1, 1};
};

/// Fills its node with prefabs, one a frame and the last first, so that heavy decoration causes no hitch.
///
///     <AsyncLoadObj destoryOnHide="true">
///         <load loadPath="Assets/Prefabs/Palm.prefab" pos="2,0" order="0" parentPath="beach" scale="1"/>
///     </AsyncLoadObj>
class AsyncLoadObj : public Component {
public:
    void Read(const Element& fields) override;

    /// Runs when every row has been placed.
    void SetLoadBack(Action back) { loadback_ = std::move(back); }

    /// Load whenever shown and release when hidden, instead of loading once.
    bool destoryOnHide = false;
    std::vector<AsyncObjData> asyncLoads;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Load();
    void OnLoaded(std::size_t index, int round, Node* obj);
    void UnLoadObjects();

    Action loadback_;
    std::vector<Weak<Node>> loadObjects_;
    std::size_t loadCount_ = 0;
    std::size_t loadedCount_ = 0;
    std::int64_t startFrame_ = 0;
    /// Counts the hidings, to tell an arrival that was asked for before one.
    int round_ = 0;
};

}  // namespace bellhop
