#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Vec2.h"

namespace bellhop {

class Image;
class Label;
class Node;
struct GiftPackConf;
struct ItemConf;

/// The pop-ups and looks that every feature shares.
class UIUtils {
public:
    /// A toast with that string, or with `des` when the id is 0 or unknown. One that comes within half a second of
    /// the previous one is dropped.
    static void ShowPopAlert(int stringId, std::string_view des = {});

    /// The confirm pop-up; an empty title gives the usual one.
    static void ShowSurePop(std::string des, Action sureback, Action cancleback = {}, std::string title = {});

    /// The waiting overlay, with the string of that id.
    static void ShowNetConect(int des);
    static void HideNetConect();

    /// The loading spinner.
    static void ShowLoading();
    static void HideLoading();

    /// The description tip, pointing at a canvas position from above or from below.
    static void ShowDesTip(std::string des, Vec2 pos, bool dirUp = true);
    static void HideDesTip();

    /// The tip that lists a reward pack, pointing at a canvas position.
    static void ShowItemTip(const GiftPackConf& conf, Vec2 pos, std::string title = {});
    static void HideItemTip();

    /// Flies an item's icon from one canvas position to another; `back` runs shortly after it has landed.
    static void MoveItemAni(const ItemConf& item, Vec2 startPos, Vec2 targetPos, Action back = {});

    /// Colours a price white when the player can pay it and red otherwise.
    static void SetRedOrWirte(Label* text, bool enough);
    /// Greys the images and labels of a widget, but not those on nodes named in `exclusive`.
    static void SetGray(Node& transform, bool gray, bool includechild = true,
                        const std::vector<std::string_view>& exclusive = {});
    /// Gives an image a glowing rim in that colour, each part from 0 to 255.
    static void SetOutLine(Image* img, bool light, float r = 255, float g = 255, float b = 255);

    /// The text with spaces at which it cannot wrap.
    static std::string BreakingSpace(std::string_view des);

    /// Counts a label from one number to another.
    static void SetNumChangeAni(Label* txt, int start, int end, float time);
};

}  // namespace bellhop
