/*
 * Reads how avatars and frames are unlocked, words the hint for a locked one and draws one by its
 * id.
 */
#include "liveops/head/HeadConf.h"

#include "framework/core/EnumNames.h"
#include "framework/core/ParseText.h"
#include "framework/text/StringConfMgr.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelsConf.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

bool ParseValue(std::string_view text, GetPath& value) {
    static constexpr EnumNames kNames(GetPath::Other, "Other", "Level");
    return kNames.Parse(text, value);
}

int HeadConf::Level() const {
    // Text that is no number gives level 0.
    return ParseNumber<int>(param).value_or(0);
}

std::string HeadConfMgr::GetUnLockDes(const HeadConf& row) {
    if (row.getpath != GetPath::Level) {
        return StringConfMgr::GetLanguage(row.language);
    }
    // The level is told as a hotel's name and a number; without a row for the hotel the name is
    // left empty.
    const HotelsConf* hotel = HotelsConfMgr::Instance().GetModel(HotelIds::HotelOf(row.Level()));
    return StringConfMgr::GetLanguage(row.language, hotel ? hotel->hotelName : "", HotelIds::MainNumber(row.Level()));
}

void ShowAvatar(Image* image, int id, bool nativeSize) {
    if (const HeadConf* row = HeadConfMgr::Instance().GetModel(id)) {
        UIExp::setSprite(image, row->res, nativeSize);
    }
}

}  // namespace bellhop
