#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "framework/core/Singleton.h"

namespace bellhop {

class Skeleton;
struct Rig;

/// Swaps the rigs of skeletons, and keeps every rig it has seen so that a reused actor changes its look at once.
class SpineLoadMgr : public Singleton<SpineLoadMgr> {
public:
    /// Gives the skeleton the rig at `path` and then runs `loadBack`: inside the call when the rig is kept, else in a
    /// later frame. Neither happens when the path is empty, the load fails or a later request takes this one's place.
    void LoadSpine(const std::string& path, Skeleton& skeleton, Action loadBack);

    /// Keeps the rig, if it is the one at `path`.
    void RecycleSkeletonDataAsset(const std::string& path, std::shared_ptr<const Rig> rig);

private:
    struct Request {
        Weak<Skeleton> skeleton;
        std::string path;
        Action loadBack;
    };

    void OnLoaded(const std::string& path, const std::shared_ptr<const Rig>& rig);

    std::map<std::string, std::shared_ptr<const Rig>> skeletonDatas_;
    /// At most one for each skeleton.
    std::vector<Request> requests_;
};

}  // namespace bellhop
