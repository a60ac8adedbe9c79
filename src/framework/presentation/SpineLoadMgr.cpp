#include "framework/presentation/SpineLoadMgr.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "framework/resources/ResMgr.h"

namespace bellhop {

void SpineLoadMgr::LoadSpine(const std::string& path, Skeleton& skeleton, Action loadBack) {
    if (path.empty()) {
        return;
    }
    std::erase_if(requests_, [&](const Request& request) { return request.skeleton.Get() == &skeleton; });
    if (const auto kept = skeletonDatas_.find(path); kept != skeletonDatas_.end()) {
        skeleton.SetRig(kept->second);
        loadBack();
        return;
    }
    requests_.push_back({&skeleton, path, std::move(loadBack)});
    ResMgr::Instance().LoadAssetAsync<Rig>(
        path, {this, [this, path](std::shared_ptr<const Rig> rig) { OnLoaded(path, rig); }});
}

void SpineLoadMgr::RecycleSkeletonDataAsset(const std::string& path, std::shared_ptr<const Rig> rig) {
    // An actor that is recycled while its next look is loading still shows the old one.
    if (rig && rig->address == path) {
        skeletonDatas_.emplace(path, std::move(rig));
    }
}

void SpineLoadMgr::OnLoaded(const std::string& path, const std::shared_ptr<const Rig>& rig) {
    if (rig) {
        skeletonDatas_.emplace(path, rig);
    }
    // Every request has a load of its own, so each arrival answers one.
    const auto found = std::ranges::find(requests_, path, &Request::path);
    if (found == requests_.end()) {
        return;
    }
    const Request request = std::move(*found);
    requests_.erase(found);
    if (rig && request.skeleton) {
        request.skeleton->SetRig(rig);
        request.loadBack();
    }
}

}  // namespace bellhop
