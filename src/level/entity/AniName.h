/*
 * Holds the keys by which level code asks for an animation without knowing the skeleton. A request
 * carries one of them into Entity::PlayAni or AddAni, where GetAniName may replace it with the
 * skeleton's own name, for instance through MapAniName and a table of AniColumn entries.
 */
#pragma once

#include <string_view>

/// The generic animation names. Each kind of actor maps them to the names in the skeleton that it wears.
namespace bellhop::AniName {

// The text is what gets compared, exactly and with case, so "idle2" without a column does not fall
// back to "idle": MapAniName returns false and leaves the request as it was. The views point at
// string literals, which live as long as the program, so static tables can keep them.
inline constexpr std::string_view walk = "walk";
inline constexpr std::string_view run = "run";
inline constexpr std::string_view doing = "doing";
inline constexpr std::string_view quickdoing = "quickdoing";
inline constexpr std::string_view lose = "lose";
inline constexpr std::string_view win = "win";
inline constexpr std::string_view handl = "handl";
inline constexpr std::string_view handr = "handr";
inline constexpr std::string_view nohave = "nohave";
inline constexpr std::string_view idle = "idle";
inline constexpr std::string_view idle2 = "idle2";
inline constexpr std::string_view idle3 = "idle3";
inline constexpr std::string_view idle4 = "idle4";
inline constexpr std::string_view hello = "hello";
inline constexpr std::string_view give = "give";
inline constexpr std::string_view happy = "happy";
inline constexpr std::string_view order = "order";
inline constexpr std::string_view orderhappy = "orderhappy";
inline constexpr std::string_view sittowalk = "sittowalk";
inline constexpr std::string_view speak = "speak";
inline constexpr std::string_view get = "get";
inline constexpr std::string_view wait1 = "wait1";
inline constexpr std::string_view wait2 = "wait2";
inline constexpr std::string_view wait3 = "wait3";
inline constexpr std::string_view walktosit = "walktosit";
inline constexpr std::string_view walkangry = "walkangry";
inline constexpr std::string_view walkangryhappy = "walkangryhappy";
inline constexpr std::string_view sitwait1 = "sitwait1";
inline constexpr std::string_view angry = "angry";
inline constexpr std::string_view eat = "eat";

}  // namespace bellhop::AniName
