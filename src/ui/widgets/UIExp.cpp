/*
 * Writes texts, colours and effects straight to the widgets it is given, while sprites go through
 * Request because they may arrive later. Request numbers the requests from one shared counter and
 * remembers the newest number of each graphic. An arriving sprite is assigned only if its number
 * is still the remembered one.
 */
#include "ui/widgets/UIExp.h"

#include <fmt/format.h>

#include "engine/controls/Button.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/resources/AtlasMgr.h"

namespace bellhop {
namespace {

/// White has no colour to lose, so a white text is greyed with this one.
constexpr Color kTxtGray{0.898F, 0.898F, 0.989F, 1};

SpriteEffect EffectIf(bool on, SpriteEffect effect) {
    return on ? effect : SpriteEffect::None;
}

}  // namespace

void UIExp::addClick(Button* button, Action back) {
    button->onClick.Add(std::move(back));
}

void UIExp::setText(Label* txt, std::string_view str) {
    txt->SetText(std::string(str));
}

void UIExp::setText(Label* txt, int number) {
    txt->SetText(fmt::to_string(number));
}

void UIExp::setText(Label* txt, float number) {
    txt->SetText(fmt::to_string(number));
}

void UIExp::setTextColor(Label* txt, Color color) {
    txt->color = color;
}

void UIExp::Request(const Graphic& target, const std::string& address, Callback<const Sprite*> assign) {
    // The number is stored before the load starts. If one image has requests 4 and 5, the map
    // holds 5, so sprite 4 is dropped whether it comes before sprite 5 or after it, when the entry
    // is gone.
    const int request = latestRequest_[&target] = ++requestCount_;
    const auto arrived = [this, key = &target, request, assign = std::move(assign)](const Sprite* sprite) {
        if (const auto latest = latestRequest_.find(key); latest != latestRequest_.end() && latest->second == request) {
            // Erased before assign runs, so that a new request made by the callback for the same
            // graphic keeps its entry.
            latestRequest_.erase(latest);
            assign(sprite);
        }
    };
    AtlasMgr::Instance().LoadSprite(address, {this, arrived});
}

void UIExp::setSprite(Image* image, const std::string& img, bool nativeSize, Action back) {
    const auto assign = [image, nativeSize, back = std::move(back)](const Sprite* sprite) {
        image->sprite = sprite;
        // A null sprite empties the image but leaves its size alone, and the callback still runs.
        if (sprite && nativeSize) {
            image->SetNativeSize();
        }
        back();
    };
    Instance().Request(*image, img, {image, assign});
}

void UIExp::SetSRSprite(SpriteRenderer* sr, const std::string& res, Callback<SpriteRenderer*> action) {
    const auto assign = [sr, action = std::move(action)](const Sprite* sprite) {
        sr->sprite = sprite;
        action(sr);
    };
    Instance().Request(*sr, res, {sr, assign});
}

void UIExp::setGray(Image* image, bool gray) {
    image->effect = EffectIf(gray, SpriteEffect::Grey);
}

void UIExp::setGray(Label* txt, bool gray) {
    // Only pure white turns to the grey, and only that grey turns back to white. A red text keeps
    // its colour and gets just the effect.
    if (txt->color == (gray ? kWhite : kTxtGray)) {
        txt->color = gray ? kTxtGray : kWhite;
    }
    // The outline has a colour of its own, which must go grey in either case.
    txt->effect = EffectIf(gray, SpriteEffect::Grey);
}

void UIExp::setSpineGray(Skeleton* sk, bool gray) {
    sk->effect = EffectIf(gray, SpriteEffect::Grey);
}

void UIExp::SetDarken(Image* img, bool darken) {
    img->effect = EffectIf(darken, SpriteEffect::Darken);
}

void UIExp::SetSolidColor(Image* img, bool solid) {
    img->effect = EffectIf(solid, SpriteEffect::Solid);
}

}  // namespace bellhop
