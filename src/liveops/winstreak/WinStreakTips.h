#pragma once

namespace bellhop {

class Node;

namespace WinStreakTips {

/// Fills in the note of that name beside a level's pop-up, or hides it when the streak has nothing more to give today.
void Show(Node& tip);

}  // namespace WinStreakTips
}  // namespace bellhop
