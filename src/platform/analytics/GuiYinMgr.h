#pragma once

#include <string>

#include "framework/core/Singleton.h"

namespace bellhop {

enum class GuiYinAction { Active = 0, Register = 1, Purchase = 2, SecondStay = 3, WatchAd = 4 };

/// Attribution: tells an advertising platform what the players it brought have done. It is switched off in this
/// build; to switch it on, call one of the uploaders from CollectData.
class GuiYinMgr : public Singleton<GuiYinMgr> {
public:
    /// `value` is the price in whole CNY for a purchase.
    void CollectData(GuiYinAction /*action*/, int /*value*/ = 0) {}

    /// Reports a registration, a purchase or a return on the second day to the conversion address.
    void UploadConversion(GuiYinAction action, int value);

    /// Reports any action to the signed clue address.
    void UploadClue(GuiYinAction action, int value);

    std::string ttClickId;
    std::string gdtClickId;
};

}  // namespace bellhop
