#pragma once

#include <string_view>

namespace bellhop {

/// The kinds of things that walk or drive through a hotel.
enum class ActorType { Receptionist = 1, Waiter, Guest, Taxi, Chef, Monkey, PrivateCar };

std::string_view EnumName(ActorType value);
bool ParseValue(std::string_view text, ActorType& value);

}  // namespace bellhop
