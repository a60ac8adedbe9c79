/*
 * Picks a sprite by upgrade level, either from a list with one name per level or from a single
 * name with a level mark in it. Read settles the names and whose level counts, and Follow later
 * swaps the sprite when that level has one.
 */
#include "level/installation/SRForLv.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/data/Element.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Node.h"
#include "framework/core/ZLogger.h"
#include "hub/upgrade/UpgradeCompontents.h"

namespace bellhop {
namespace {

constexpr std::string_view kLevelMark = "{level}";

/// The id in a name such as "food-11301"; 0 for any other name.
int ProductInName(std::string_view nodeName) {
    // "food-11301" splits into "food" and "11301" and gives 11301; "food-a" has no number in
    // second place and gives 0.
    const std::vector<std::string_view> pieces = Split(nodeName, '-');
    const bool isProduct = nodeName.find("food") != nodeName.npos && pieces.size() > 1;
    return isProduct ? ParseNumber<int>(pieces[1]).value_or(0) : 0;
}

}  // namespace

void SRForLv::Read(const Element& fields) {
    SpriteRenderer::Read(fields);
    productId_ = fields.Get("of", ProductInName(node().name));
    if (!fields.Read("sprites", sprites_) && productId_ != 0) {
        // Without "sprites", product 11301 gets the name "food-11301-{level}", which SpriteAt
        // turns into "food-11301-2" for level 2.
        sprites_ = {fmt::format("food-{}-{}", productId_, kLevelMark)};
    }
    sprite = SpriteAt(1);
    if (!sprite) {
        fields.Fail("has no sprite for level 1");
    }
}

void SRForLv::Follow(int thingId, int thingLevel) {
    const int level = productId_ ? UpgradeCompontents::Instance().GetHotelInstallationLevel(productId_) : thingLevel;
    if (const Sprite* found = SpriteAt(level)) {
        sprite = found;
    } else {
        // The sprite shown so far stays, so a missing level leaves an older look and not a gap.
        ZLogger::LogWarning("{0}图片等级不足{1}", FollowedId(thingId), level);
    }
}

const Sprite* SRForLv::SpriteAt(int level) const {
    // The mark counts only in a single entry. Otherwise the entries are a list from level 1 up, so
    // with three names level 3 takes index 2, and levels 0 and 4 give null.
    const std::size_t mark = sprites_.size() == 1 ? sprites_.front().find(kLevelMark) : std::string::npos;
    if (mark != std::string::npos) {
        std::string name = sprites_.front();
        return SpriteLibrary::Get().Find(name.replace(mark, kLevelMark.size(), std::to_string(level)));
    }
    return level >= 1 && level <= std::ssize(sprites_) ? SpriteLibrary::Get().Find(sprites_[level - 1]) : nullptr;
}

}  // namespace bellhop
