#pragma once

#include <string>

/// How items are written and drawn wherever they are shown. An id without a row has no icon and no name.
namespace bellhop::ItemDisplay {

/// The address of the item's icon.
std::string Icon(int itemId);
std::string Name(int itemId);

/// The amount, followed by "minutes" for the items that are measured in time.
std::string CountText(int itemId, int num);

}  // namespace bellhop::ItemDisplay
