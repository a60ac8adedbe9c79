/*
 * Splits styled characters into lines by their widths. The constructor measures every character
 * once, so Break can be repeated cheaply for other widths. Break takes lines greedily, each
 * starting where the one before ended, so together they cover the text without gaps. When a
 * paragraph ends in a lone character, the last two lines are divided again.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <string_view>

#include "engine/text/FontFace.h"
#include "engine/text/Fonts.h"

namespace bellhop {
namespace {

// The no-break space is in both lists, which forbids a break on either side of it.
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉】〕」』”’…—～％·,.;:?!)]}%~\u00A0";
constexpr std::u32string_view kNeverLast = U"（《〈【〔「『“‘￥¥$([{\u00A0";
constexpr char32_t kFirstIdeograph = 0x2E80;
/// Lets a text fit a box that was sized from its own measured width.
constexpr float kWidthTolerance = 0.05F;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // A blank never starts a line: it stays at the end of the line before.
    if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

bool IsPunctuation(char32_t code) {
    return kNeverFirst.find(code) != kNeverFirst.npos || kNeverLast.find(code) != kNeverLast.npos;
}

}  // namespace

LineBreaker::LineBreaker(std::span<const StyledChar> chars, float emptySize) : chars_(chars), emptySize_(emptySize) {
    advances_.reserve(chars.size());
    for (const StyledChar& c : chars) {
        // Control characters, line feeds among them, take no room and are not looked up, so the
        // face does not report them as lacking.
        advances_.push_back(c.code < U' ' ? 0 : Fonts::Get().Face(c.bold).Advance(c.code) * c.size);
    }
}

std::vector<TextLine> LineBreaker::Break(float width) const {
    std::vector<TextLine> lines;
    // This ends because LineFrom takes at least one character each time.
    for (std::size_t begin = 0; begin < chars_.size(); begin = lines.back().end) {
        lines.push_back(LineFrom(begin, width));
        if (lines.size() > 1 && EndsParagraph(lines.back()) && !EndsParagraph(lines[lines.size() - 2]) &&
            IsLoneCharacter(lines.back())) {
            GiveLastLineCompany(lines, width);
        }
    }
    // A final line feed opens one more line, and an empty text has one too, so callers can rely on
    // a first and a last line.
    if (chars_.empty() || chars_.back().code == U'\n') {
        lines.push_back({chars_.size(), chars_.size(), 0, emptySize_});
    }
    return lines;
}

bool LineBreaker::EndsParagraph(const TextLine& line) const {
    return line.end == chars_.size() || chars_[line.end - 1].code == U'\n';
}

bool LineBreaker::IsLoneCharacter(const TextLine& line) const {
    const auto counts = [](const StyledChar& c) { return c.code > U' ' && !IsPunctuation(c.code); };
    return std::ranges::count_if(chars_.subspan(line.begin, line.end - line.begin), counts) == 1;
}

void LineBreaker::GiveLastLineCompany(std::vector<TextLine>& lines, float width) const {
    TextLine& before = lines[lines.size() - 2];
    if (before.splitsWord) {
        return;
    }
    // The walk stops short of the first character, so the line before keeps at least one. Only the
    // nearest break is tried.
    for (std::size_t at = before.end - 1; at > before.begin; --at) {
        if (!MayBreakBetween(chars_[at - 1].code, chars_[at].code)) {
            continue;
        }
        // Only when the two lines still need no third.
        const TextLine last = LineFrom(at, width);
        // For five ideographs with room for four, lines of 4 and 1 become 3 and 2.
        if (last.end == lines.back().end) {
            before = Measured(before.begin, at);
            lines.back() = last;
        }
        return;
    }
}

TextLine LineBreaker::LineFrom(std::size_t begin, float width) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < chars_.size(); ++i) {
        const char32_t code = chars_[i].code;
        if (code == U'\n') {
            return Measured(begin, i + 1);
        }
        // This is noted before the width is checked, so a break just before the character that
        // overflows still counts.
        if (i > begin && MayBreakBetween(chars_[i - 1].code, code)) {
            lastBreak = i;
        }
        pen += advances_[i];
        // The first character is taken even when it is too wide, and blanks may hang over the
        // edge. With advances of 1 and a width of 4, "ab cd" overflows at d and is cut after the
        // space.
        if (width > 0 && pen > width + kWidthTolerance && i > begin && !IsBlank(code)) {
            return lastBreak > begin ? Measured(begin, lastBreak) : Measured(begin, i, true);
        }
    }
    return Measured(begin, chars_.size());
}

TextLine LineBreaker::Measured(std::size_t begin, std::size_t end, bool splitsWord) const {
    TextLine line{begin, end, 0, 0, splitsWord};
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += advances_[i];
        line.size = std::max(line.size, chars_[i].size);
        if (!IsBlank(chars_[i].code)) {
            // Blanks count only once something follows them: "a b " with advances of 1 is 3 wide.
            line.width = pen;
        }
    }
    return line;
}

}  // namespace bellhop
