#include "playtest/bot/Tutorial.h"

namespace bellhop {

bool TutorialCoversScreen() {
    return false;
}

bool FollowTutorial(GameDriver&) {
    return false;
}

void SkipTutorial(GameDriver&) {}

}  // namespace bellhop
