/*
 * Resolves markup into a flat list of characters, each with its own copy of the style in force.
 * Parse cuts the text at angle brackets and hands the pieces to MarkupReader in order, because a
 * tag affects what is added after it. Colours and sizes nest on stacks, bold is a depth, and there
 * is one current link. A tag that is never closed holds to the end of the text.
 */
#include "engine/text/StyledText.h"

#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"

namespace bellhop {
namespace {

constexpr Color kLinkColor = Color::Hex(0xFF0000);
constexpr float kLargestTagSize = 1000;

/// Follows the tags of a text and gives each character the style in force.
class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& style) : style_(style) {}

    void AddText(std::string_view plain) {
        // Carriage returns are dropped and tabs become spaces, so the only line end that later
        // code meets is the line feed.
        for (const char32_t code : DecodeUtf8(plain)) {
            if (code == U'\r') {
                continue;
            }
            text.chars.push_back({code == U'\t' ? U' ' : code, sizes_.empty() ? style_.size : sizes_.back(),
                                  style_.bold || boldDepth_ > 0, CurrentColor(), link_});
        }
    }

    /// Takes what stands between angle brackets; false when it is no tag.
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        const std::size_t equals = tag.find('=');
        // Without an equals sign the whole tag is the name and the value is empty. Only the first
        // sign divides, so a link target may contain others.
        return Open(tag.substr(0, equals), equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1)));
    }

    StyledText text;

private:
    static std::string_view Unquoted(std::string_view value) {
        // Quotes are removed only as a pair; a single one stays part of the value.
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    std::optional<Color> CurrentColor() const { return colors_.empty() ? std::nullopt : std::optional(colors_.back()); }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "b" && value.empty()) {
            ++boldDepth_;
        } else if (const auto color = Color::Parse(value); name == "color" && color) {
            colors_.push_back(*color);
        } else if (const float size = ParseNumber<float>(value).value_or(0); name == "size" && size > 0) {
            // White space in the target refuses the tag, which also rules out a second attribute
            // after it.
            sizes_.push_back(std::min(size, kLargestTagSize));
        } else if (name == "a href" && !value.empty() && value.find_first_of(" \t\r\n") == std::string_view::npos) {
            // Taken before the target is added, so it is the index that the target will get.
            link_ = static_cast<int>(text.links.size());
            text.links.emplace_back(value);
            colors_.push_back(kLinkColor);
        } else {
            return false;
        }
        return true;
    }

    // Each kind closes on its own, so bold and size may overlap without nesting. A closing tag
    // with nothing open is refused and shows as text.
    bool Close(std::string_view name) {
        if (name == "b" && boldDepth_ > 0) {
            --boldDepth_;
            return true;
        }
        if (name == "a" && link_ != StyledChar::kNoLink) {
            link_ = StyledChar::kNoLink;
            Pop(colors_);
            return true;
        }
        return (name == "color" && Pop(colors_)) || (name == "size" && Pop(sizes_));
    }

    const TextStyle& style_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
    int link_ = StyledChar::kNoLink;
};

}  // namespace

StyledText StyledText::Parse(std::string_view markup, const TextStyle& style) {
    MarkupReader reader(style);
    while (style.rich) {
        const std::size_t open = markup.find('<');
        // When there is no opening bracket, this search starts at npos and fails as well, which
        // ends the loop.
        const std::size_t close = markup.find('>', open);
        if (close == std::string_view::npos) {
            break;
        }
        reader.AddText(markup.substr(0, open));
        if (reader.ApplyTag(markup.substr(open + 1, close - open - 1))) {
            markup.remove_prefix(close + 1);
        } else {
            // Only the bracket itself is given up as text. The search resumes right after it, so a
            // real tag that follows a stray bracket is still found.
            reader.AddText("<");
            markup.remove_prefix(open + 1);
        }
    }
    reader.AddText(markup);
    // A member is not moved by a plain return, so the move is spelled out.
    return std::move(reader.text);
}

}  // namespace bellhop
