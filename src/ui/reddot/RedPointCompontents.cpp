/*
 * A check runs the key's rule afresh and dispatches its answer; a key without a rule dispatches
 * nothing.
 */
#include "ui/reddot/RedPointCompontents.h"

#include <utility>

#include "framework/events/EvtManager.h"

namespace bellhop {

void RedPointCompontents::SetRule(RedPointEvt key, Rule rule) {
    rules_[key] = std::move(rule);
}

void RedPointCompontents::CheckRedPoinTrigger(RedPointEvt key) const {
    if (key != RedPointEvt::All) {
        Announce(key);
        return;
    }
    for (const auto& [each, rule] : rules_) {
        if (each != RedPointEvt::TodayTask) {
            Announce(each);
        }
    }
}

void RedPointCompontents::Announce(RedPointEvt key) const {
    const auto rule = rules_.find(key);
    if (rule == rules_.end()) {
        return;
    }
    // This tests for an answer at all, so a rule that answers false still dispatches, which lets
    // listeners put the dot out.
    if (const std::optional<bool> lit = rule->second()) {
        EvtManager::Instance().DispatchEvent(EvtName::OnRedPointTrigger, {key, *lit});
    }
}

}  // namespace bellhop
