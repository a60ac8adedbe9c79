#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/math/Color.h"
#include "framework/core/Singleton.h"

namespace bellhop {

class Button;
class Graphic;
class Image;
class Label;
class Skeleton;
class Sprite;
class SpriteRenderer;

/// Setters for texts, sprites and looks of widgets.
class UIExp : public Singleton<UIExp> {
public:
    static void addClick(Button* button, Action back);

    static void setText(Label* txt, std::string_view str);
    static void setText(Label* txt, int number);
    static void setText(Label* txt, float number);
    static void setTextColor(Label* txt, Color color);

    /// The sprite may arrive in a later frame; of several requests for one image the last wins.
    static void setSprite(Image* image, const std::string& img, bool nativeSize = false, Action back = {});
    static void SetSRSprite(SpriteRenderer* sr, const std::string& res, Callback<SpriteRenderer*> action = {});

    static void setGray(Image* image, bool gray);
    static void setGray(Label* txt, bool gray);
    static void setSpineGray(Skeleton* sk, bool gray);
    static void SetDarken(Image* img, bool darken);
    static void SetSolidColor(Image* img, bool solid);

private:
    void Request(const Graphic& target, const std::string& address, Callback<const Sprite*> assign);

    /// The number of the latest request of each graphic that still waits for a sprite.
    std::map<const Graphic*, int> latestRequest_;
    int requestCount_ = 0;
};

}  // namespace bellhop
