#pragma once

#include <string>
#include <string_view>

#include "framework/time/TimeUtils.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

/// What the windows of the offers, which open and close each other, have in common.
namespace bellhop::OfferWindows {

inline bool ListShows() {
    return WindowMgr::Instance().HasShow(WinName::GiftBagList);
}

/// Closes the window if it shows.
inline void Close(std::string_view winName) {
    if (WindowMgr::Instance().HasShow(winName)) {
        WindowMgr::Instance().CloseWin(winName);
    }
}

inline std::string TimeLeft(const UserPayConf& offer) {
    return TimeUtils::ConvertTime(static_cast<float>(GiftBagCompontent::Instance().GetGiftBagOverTime(offer)));
}

}  // namespace bellhop::OfferWindows
