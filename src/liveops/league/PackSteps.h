#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

/// Reads a cell such as "3,gold|10,silver" into its rising numbers and their packs. False when it has another form.
bool ParsePackSteps(std::string_view cell, std::vector<int>& steps, std::vector<std::string>& packs);

}  // namespace bellhop
