/*
 * Gathers the helpers with which the game shows popups and changes labels and images. Toasts, the
 * spinner and descriptions go to TipLayer, which holds their state; dialogs are opened and closed
 * by name through WindowMgr. The rest work directly on the nodes and widgets that they are given.
 */
#include "ui/popups/UIUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "ui/popups/TipLayer.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr Color kRedTxtColor{0.8078F, 0.1921F, 0, 1};

/// A count over no more than this many steps takes kShortCountSeconds, whatever the caller asks for.
constexpr int kShortCount = 10;
constexpr float kShortCountSeconds = 0.5F;

}  // namespace

void UIUtils::ShowPopAlert(int stringId, std::string_view des) {
    // `des` is the fallback, used when the id is 0 or has no row; otherwise the table's text wins.
    const StringConf* row = stringId == 0 ? nullptr : StringConfMgr::Instance().GetModel(stringId);
    TipLayer::Instance().ShowToast(row ? row->chinese : std::string(des));
}

void UIUtils::ShowSurePop(std::string des, Action sureback, Action cancleback, std::string title) {
    // The window reads its arguments by index as title, text, confirm, cancel, which is not the
    // order of this function's parameters.
    WindowMgr::Instance().OpenWin(WinName::SurePop,
                                  {std::move(title), std::move(des), std::move(sureback), std::move(cancleback)});
}

void UIUtils::ShowNetConect(int des) {
    WindowMgr::Instance().OpenWin(WinName::NetConect, {des});
}

void UIUtils::HideNetConect() {
    WindowMgr::Instance().CloseWin(WinName::NetConect);
}

void UIUtils::ShowLoading() {
    TipLayer::Instance().ShowSpinner();
}

void UIUtils::HideLoading() {
    TipLayer::Instance().HideSpinner();
}

void UIUtils::ShowDesTip(std::string des, Vec2 pos, bool dirUp) {
    TipLayer::Instance().ShowDescription({std::move(des), pos, dirUp});
}

void UIUtils::HideDesTip() {
    TipLayer::Instance().HideDescription();
}

void UIUtils::SetRedOrWirte(Label* text, bool enough) {
    text->color = enough ? kWhite : kRedTxtColor;
}

void UIUtils::SetGray(Node& transform, bool gray, bool includechild, const std::vector<std::string_view>& exclusive) {
    // Without `includechild` the list holds just the node itself, so one loop serves both cases.
    for (const Node* node : includechild ? transform.Subtree() : std::vector{&transform}) {
        if (std::ranges::find(exclusive, node->name) != exclusive.end()) {
            // Only the named node is left out; its children are still visited and must be named
            // too if they are to keep their colour.
            continue;
        }
        if (auto* image = node->Get<Image>()) {
            UIExp::setGray(image, gray);
        }
        if (auto* label = node->Get<Label>()) {
            UIExp::setGray(label, gray);
        }
    }
}

void UIUtils::SetOutLine(Image* img, bool light, float r, float g, float b) {
    img->effect = light ? SpriteEffect::Outline : SpriteEffect::None;
    // The channels come in as 0 to 255 and are stored as 0 to 1, so 51 becomes 0.2. The colour is
    // set even when the outline is switched off.
    img->outlineColor = {r / 255, g / 255, b / 255, 1};
}

// Replaces each space with a no-break space, so that a line does not wrap there. Going byte by
// byte is enough for UTF-8, where the byte of a space never occurs inside a longer character.
std::string UIUtils::BreakingSpace(std::string_view des) {
    std::string text;
    for (const char character : des) {
        text += character == ' ' ? std::string_view("\u00A0") : std::string_view(&character, 1);
    }
    return text;
}

void UIUtils::SetNumChangeAni(Label* txt, int start, int end, float time) {
    // With nothing to count, the number is written at once and no tween is started.
    if (start == end) {
        UIExp::setText(txt, start);
        return;
    }
    const auto show = [txt, start, end](float progress) {
        // Floor rounds down in both directions: from 10 to 7 at half way, -1.5 becomes -2 and the
        // label shows 8. At progress 1 the result is exactly `end`. The product is taken in
        // double, as a float cannot hold every large int.
        UIExp::setText(txt, start + static_cast<int>(std::floor(static_cast<double>(end - start) * progress)));
    };
    Tweens::Value(0, 1, std::abs(end - start) <= kShortCount ? kShortCountSeconds : time, {txt, show});
}

}  // namespace bellhop
