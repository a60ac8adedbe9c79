#pragma once

#include <functional>
#include <map>
#include <optional>

#include "framework/core/Singleton.h"
#include "ui/reddot/RedPointEvt.h"

namespace bellhop {

/// Works out on request whether a red dot is lit, and announces it as "OnRedPointTrigger". It remembers no answer.
class RedPointCompontents : public Singleton<RedPointCompontents> {
public:
    /// Answers whether the dot is lit, or nothing to leave the dot as it is.
    using Rule = std::function<std::optional<bool>()>;

    void SetRule(RedPointEvt key, Rule rule);

    /// The listeners have their answer when this returns.
    void CheckRedPoinTrigger(RedPointEvt key) const;

private:
    void Announce(RedPointEvt key) const;

    std::map<RedPointEvt, Rule> rules_;
};

}  // namespace bellhop
