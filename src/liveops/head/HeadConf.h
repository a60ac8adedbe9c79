#pragma once

#include <string>
#include <string_view>

#include "framework/tables/TableManager.h"

namespace bellhop {

class Image;

/// How an avatar or a frame is unlocked.
enum class GetPath { Other, Level };

bool ParseValue(std::string_view text, GetPath& value);

/// The two halves of the catalogue, which are also the tabs of the profile window.
enum class HeadKind { Picture = 1, Frame };

/// An avatar or a frame: a row of the table "head".
struct HeadConf {
    void SetProperty(TableRow& row) { row.Read(id, tp, res, getpath, param, language); }

    HeadKind Kind() const { return tp == HeadKind::Picture ? HeadKind::Picture : HeadKind::Frame; }
    /// For GetPath::Level, the main level that must be won.
    int Level() const;

    int id = 0;
    HeadKind tp = HeadKind::Picture;
    std::string res;
    GetPath getpath = GetPath::Other;
    std::string param;
    /// The string that tells how to unlock it.
    int language = 0;
};

/// The avatars and their frames.
class HeadConfMgr : public TableManager<HeadConf, HeadConfMgr> {
public:
    std::string_view TableName() const override { return "head"; }

    static std::string GetUnLockDes(const HeadConf& row);
};

/// Draws the avatar or the frame of that id. An id without a row leaves the image as it is.
void ShowAvatar(Image* image, int id, bool nativeSize = false);

}  // namespace bellhop
