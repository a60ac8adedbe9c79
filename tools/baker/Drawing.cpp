/*
 * Turns the sprites of an atlas into Drawings: reads the settings of a symbol, checks them and has
 * an SvgComposer write the SVG. ComposeDrawings walks the sprite map and ComposeDrawing handles
 * one entry. That call runs inside the symbol's Blame, so a malformed number or an unset variable
 * is reported with the file and line of the symbol.
 */
#include "tools/baker/Drawing.h"

#include <algorithm>
#include <cmath>

#include "tools/baker/AtlasSource.h"
#include "tools/baker/SvgComposer.h"
#include "tools/baker/Syntax.h"

namespace bellhop {
namespace {

constexpr int kLargestSprite = 8000;

/// An attribute of the symbol, or else of its sheet, with the variables put in.
std::string Setting(const SpriteSource& sprite, const char* name, const char* fallback) {
    const char* ofSheet = sprite.symbol.sheet->Root().xml.attribute(name).as_string(fallback);
    return Substitute(sprite.symbol.xml.attribute(name).as_string(ofSheet), sprite.variables);
}

std::array<double, 2> PivotOf(const SpriteSource& sprite, const std::vector<double>& box) {
    const std::string text = Setting(sprite, "data-pivot", "centre");
    if (text == "centre") {
        return {0.5, 0.5};
    }
    const std::vector<double> point = ParseNumbers(text == "origin" ? "0,0" : text, 2);
    // The corner of the box is taken off first and y is flipped: in the box "10 20 100 50" the
    // point "35,30" becomes 0.25 and 0.8.
    return {(point[0] - box[0]) / box[2], 1 - (point[1] - box[1]) / box[3]};
}

Drawing ComposeDrawing(const AtlasSource& atlas, const std::string& address, const SpriteSource& sprite) {
    const SheetNode& symbol = sprite.symbol;
    // Asked of the symbol itself, because Setting would fall back to a viewBox on the sheet's
    // root.
    if (!symbol.xml.attribute("viewBox")) {
        symbol.Fail("a symbol needs a viewBox");
    }
    const std::vector<double> box = ParseNumbers(Setting(sprite, "viewBox", ""), 4);
    const std::vector<double> border = ParseNumbers(Setting(sprite, "data-border", "0,0,0,0"), 4);
    const double resolution = ParseNumbers(Setting(sprite, "data-resolution", "1"), 1)[0];
    // Also keeps PivotOf from dividing by zero and the texel counts within an int.
    if (box[2] <= 0 || box[3] <= 0 || resolution <= 0 || std::max(box[2], box[3]) * resolution > kLargestSprite) {
        symbol.Fail("the sprite is empty or too large");
    }
    if (border[0] + border[2] > box[2] || border[1] + border[3] > box[3]) {
        symbol.Fail("the border is larger than the sprite");
    }
    // Texels are rounded up, so 10.5 art pixels at a resolution of 2.5 take 27.
    return {
        .address = address,
        .origin = symbol.Where(),
        .svg = SvgComposer(atlas).Compose(sprite),
        .size = {box[2], box[3]},
        .pivot = PivotOf(sprite, box),
        .border = {border[0], border[1], border[2], border[3]},
        .texels = {static_cast<int>(std::ceil(box[2] * resolution)), static_cast<int>(std::ceil(box[3] * resolution))}};
}

}  // namespace

std::vector<Drawing> ComposeDrawings(const AtlasSource& atlas) {
    std::vector<Drawing> drawings;
    for (const auto& entry : atlas.Sprites()) {
        drawings.push_back(entry.second.symbol.Blame([&] { return ComposeDrawing(atlas, entry.first, entry.second); }));
    }
    return drawings;
}

}  // namespace bellhop
