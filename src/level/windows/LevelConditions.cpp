#include "level/windows/LevelConditions.h"

#include "engine/scene/Node.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {

bool ShowLevelConditions(Node& root, std::string_view prefix) {
    bool any = false;
    for (const LevelCondition& rule : kLevelConditions) {
        const bool applies = LevelCompontents::Instance().HasSomeCondition(rule.condition);
        root.At(std::string(prefix).append(rule.name)).SetActive(applies);
        any = any || applies;
    }
    return any;
}

}  // namespace bellhop
