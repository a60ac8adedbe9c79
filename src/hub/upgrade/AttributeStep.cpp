/*
 * Builds the bar data for an installation's upgrade by passing each list of per-level values
 * through one lambda. The lambda drops lists that upgrades leave unchanged and picks direction,
 * base and full value from the scale. The order of the add calls is the order of the result.
 */
#include "hub/upgrade/AttributeStep.h"

#include "hub/upgrade/UpgradeTexts.h"
#include "level/config/HotelInstallationConf.h"

namespace bellhop {

namespace {

/// How an attribute's values are measured on its bar.
enum class BarScale { Rising, Falling, GainOverFirst };

}  // namespace

std::vector<AttributeStep> AttributeSteps(const HotelInstallationConf& row, int level, bool atMax) {
    std::vector<AttributeStep> steps;
    const auto add = [&](const auto& perLevel, int label, std::string_view icon, BarScale scale) {
        const std::vector<float> values(perLevel.begin(), perLevel.end());
        // Only the ends are compared, so a list that returns to its first value is dropped as
        // well.
        if (values.empty() || values.front() == values.back()) {
            return;
        }
        const bool falling = scale == BarScale::Falling;
        // GainOverFirst measures from the first value: with 5, 7, 10, a current value of 7 shows
        // as 2 out of 5.
        const float base = scale == BarScale::GainOverFirst ? values.front() : 0;
        steps.push_back({
            .label = label,
            .icon = icon,
            .direction = falling ? UpgradeAttributeFlowDirection::LEFT : UpgradeAttributeFlowDirection::RIGHT,
            .current = AtLevel(values, level) - base,
            .next = atMax ? 0 : AtLevel(values, level + 1) - base,
            .full = falling ? values.front() : values.back() - base,
        });
    };
    const bool bath = row.installationType == HotelInstallationType::BathHouse;
    add(row.checkInRewards, Text::CheckInIncome, "Layer-4", BarScale::Rising);
    add(row.checkOutRewards, Text::CheckOutIncome, "Layer-5", BarScale::Rising);
    add(row.golds, bath ? Text::BathIncome : Text::SalesIncome, bath ? "Layer-7" : "Layer-8", BarScale::Rising);
    add(row.workTimes, Text::WorkTime, "Layer-2", BarScale::Falling);
    add(row.count, Text::Capacity, "Layer-6", BarScale::Rising);
    add(row.ordersWaitTime, Text::ExtraWaitTime, "Layer-3", BarScale::GainOverFirst);
    return steps;
}

}  // namespace bellhop
