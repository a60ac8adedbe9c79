#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hub/guide/GuideCondition.h"

namespace bellhop {

struct AssetFile;

/// A guide group's entry in the list: what starts it.
struct GuideJsonInfo {
    /// The file's name without folder and extension, under which the group is recorded.
    static std::string ShortName(std::string_view address);

    bool StartsOn(GuideCondition condition, std::string_view param) const;

    /// False once the player is past the level that the group is tied to.
    bool CanStillCome(int curLevel) const;

    /// The address of the group's prefab.
    std::string name;
    GuideConditionData showCondition;
    GuideConditionData orShowCondition;
    /// Starts whenever its condition occurs, instead of waiting for its turn on the main line.
    bool free = false;
};

/// The list of all guide groups, in the order of the main line.
struct GuideJsonInfos {
    static constexpr std::string_view kAddress = "Assets/JsonDatas/GuideDatas.json";

    /// Throws ContentError.
    static std::shared_ptr<const GuideJsonInfos> Load(const AssetFile& file);

    std::vector<GuideJsonInfo> infos;
};

}  // namespace bellhop
