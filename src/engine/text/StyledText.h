#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/TextStyle.h"

namespace bellhop {

struct StyledChar {
    static constexpr int kNoLink = -1;

    char32_t code = 0;
    float size = 0;
    bool bold = false;
    /// Set inside a colour tag or a link.
    std::optional<Color> color;
    /// An index into the text's links.
    int link = kNoLink;
};

/// A text with its tags resolved. Anything in angle brackets that is not a well-formed tag stays as text.
struct StyledText {
    static StyledText Parse(std::string_view markup, const TextStyle& style);

    std::vector<StyledChar> chars;
    /// The targets of the links, in order.
    std::vector<std::string> links;
};

}  // namespace bellhop
