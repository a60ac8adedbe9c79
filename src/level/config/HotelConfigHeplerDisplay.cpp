// The sprites that show needs, and the texts that tell targets.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "framework/text/StringConfMgr.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "ui/items/ItemDisplay.h"

namespace bellhop {
namespace {

/// The bath house, whose own service is shown as bubbles.
constexpr int kBathHouseId = 14713;

// The string ids of the title and the description that belong to one target.
struct TargetTexts {
    TargetTpye target;
    int title;
    int description;
};

// Searched from the front, so an earlier row wins if more than one target counts as current. None
// has no row.
constexpr std::array<TargetTexts, 5> kTargetTexts{{
    {TargetTpye::Gold, 10002, 10050},
    {TargetTpye::Key, 10005, 10053},
    {TargetTpye::MatchKey, 10004, 10052},
    {TargetTpye::Like, 10001, 10049},
    {TargetTpye::Smile, 10003, 10051},
}};

// Points into the constant table, so the result stays valid. Null means that no row matches the
// level's target, and both text methods then return an empty string.
const TargetTexts* CurTargetTexts() {
    const auto found = std::ranges::find_if(
        kTargetTexts, [](const TargetTexts& texts) { return LevelCompontents::Instance().IsCurTarget(texts.target); });
    return found != kTargetTexts.end() ? &*found : nullptr;
}

int UpgradeLevel(int id) {
    return UpgradeCompontents::Instance().GetHotelInstallationLevel(id);
}

}  // namespace

// The kind of stop decides first, and the id matters only where that kind shows different things.
// Pre-orders carry the upgrade level in the name, while keys and post-orders have one sprite per
// id at every level.
std::string HotelConfigHepler::GetNeedResPath(int id, OrderType stop) {
    switch (stop) {
        case OrderType::CheckIn:
            return fmt::format("key-{}", id);
        case OrderType::CheckOut:
            return ItemComponent::Instance().GoldIcon();
        case OrderType::PreOrder:
            return fmt::format("preorder-{}-{}", id, UpgradeLevel(id));
        case OrderType::PostOrder:
            return fmt::format("postorder-{}", id);
        case OrderType::Arena:
        case OrderType::SouvenirsShow:
            return fmt::format("food-{}", id);
        case OrderType::Valet:
            return "order-valet";
        case OrderType::BathHouse:
            // Only the bath house's own id becomes the bubble; any other id asked for at this stop
            // is shown as an ordinary product.
            return id == kBathHouseId ? "bubble" : ProductResPath(id);
        default:
            return ProductResPath(id);
    }
}

// Builds one of three name forms. An installation id such as 11003 at level 2 gives
// "food-11003-2".
std::string HotelConfigHepler::ProductResPath(int id) {
    // Has to come before the general form, which would put the id into the name instead of
    // "clean".
    if (id == LevelMgr::Instance().GetCleanId()) {
        return fmt::format("food-clean-{}", UpgradeLevel(id));
    }
    if (!HotelIds::IsNeed(id)) {
        return fmt::format("food-{}-{}", id, UpgradeLevel(id));
    }
    // One level for each product, in the order of the need's `foods`. Need 1101 with two products
    // at levels 2 and 3 gives "need-1101-2,3". If the need has no row, the list stays empty and
    // the name ends after the second dash.
    std::vector<int> levels;
    if (const NeedConf* need = GetNeedConf(id)) {
        std::ranges::transform(need->foods, std::back_inserter(levels), UpgradeLevel);
    }
    return fmt::format("need-{}-{}", id, fmt::join(levels, ","));
}

std::string HotelConfigHepler::GetCurTargetTitle() const {
    const TargetTexts* texts = CurTargetTexts();
    if (!texts) {
        return "";
    }
    // The title's text is given both the target number and the name of the hotel's gold, whatever
    // the target is.
    return StringConfMgr::GetLanguage(texts->title, LevelCompontents::Instance().GetTotalTargetNum(),
                                      ItemDisplay::Name(ItemComponent::Instance().ChapterGoldId()));
}

std::string HotelConfigHepler::GetCurTargetDes() const {
    const TargetTexts* texts = CurTargetTexts();
    return texts ? StringConfMgr::GetLanguage(texts->description) : "";
}

}  // namespace bellhop
