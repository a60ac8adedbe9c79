/*
 * Picks the sprite names for targets and fail conditions, each in a normal and a failed variant.
 * GetConditionIcon falls back on the two target methods, which in turn read the level's target
 * through Conf().
 */
#include "level/config/LevelConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/RunningLevel.h"

namespace bellhop {

std::string RunningLevel::GetTargetIcon(TargetTpye target) const {
    // None is replaced before the switch, so an empty name results only if the level's own target
    // has no case here either.
    switch (target == TargetTpye::None ? Conf().target : target) {
        case TargetTpye::Gold:
            return ItemComponent::Instance().GoldIcon();
        case TargetTpye::Key:
            return "icon-target-key";
        case TargetTpye::MatchKey:
            return "icon-target-matchkey";
        case TargetTpye::Like:
            return "icon-target-like";
        case TargetTpye::Smile:
            return "icon-target-smile";
        default:
            return {};
    }
}

std::string RunningLevel::GetFailTargetIcon() const {
    switch (Conf().target) {
        case TargetTpye::Gold:
            // The gold name is built from the current icon: if GoldIcon() gave "coin", this would
            // be "coin-fail".
            return ItemComponent::Instance().GoldIcon() + "-fail";
        case TargetTpye::Key:
            return "target-fail-key";
        case TargetTpye::MatchKey:
            return "target-fail-matchkey";
        case TargetTpye::Like:
            return "target-fail-like";
        case TargetTpye::Smile:
            return "target-fail-smile";
        default:
            return {};
    }
}

std::string RunningLevel::GetConditionIcon(FailCondition condition, bool kept) const {
    switch (condition) {
        case FailCondition::Throw:
            return kept ? "icon-condition-throw" : "condition-fail-throw";
        case FailCondition::LoseOrder:
            return kept ? "icon-condition-loseorder" : "condition-fail-order";
        case FailCondition::LoseGuest:
            return kept ? "icon-condition-loseguest" : "condition-fail-guest";
        case FailCondition::TimeOut:
        case FailCondition::GuestOver:
            // Running out of time or guests means that the target was missed, so these two
            // conditions show the target's picture.
            return kept ? GetTargetIcon() : GetFailTargetIcon();
    }
    // Reached by values without a case, such as several conditions combined in one number.
    return {};
}

}  // namespace bellhop
