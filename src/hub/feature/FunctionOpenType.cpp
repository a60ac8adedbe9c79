/*
 * Turns the feature names used in data into FunctionOpenType values.
 */
#include "hub/feature/FunctionOpenType.h"

#include "framework/core/EnumNames.h"

namespace bellhop {

bool ParseValue(std::string_view text, FunctionOpenType& value) {
    static constexpr EnumNames kNames(FunctionOpenType::SIGN, "SIGN", "CHAPTERSELECT", "UPGRADE", "STORE", "FREEAD",
                                      "ACHIEVEMENT", "DRESSED", "SAVINGPOT", "TODAYTASK", "BattlePass", "WinStreak",
                                      "ComeBack", "League", "SpurLevel");
    // GiftBag is matched by hand because its number, 999, lies outside the unbroken run from SIGN
    // = 1 that the name list covers.
    if (text == "GiftBag") {
        value = FunctionOpenType::GiftBag;
        return true;
    }
    return kNames.Parse(text, value);
}

}  // namespace bellhop
