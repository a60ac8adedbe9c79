/*
 * Checks that form encoding escapes separators and UTF-8 bytes, and that decoding restores them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/Form.h"

namespace bellhop {

TEST(Form, ValuesCannotAddFieldsAndSurviveTheRoundTrip) {
    const std::string text = EncodeForm({{"z", "a&b=c d+%#"}, {"a", "钻"}, {"empty", ""}});
    EXPECT_EQ(text, "z=a%26b%3Dc%20d%2B%25%23&a=%E9%92%BB&empty=");
    EXPECT_EQ(DecodeForm(text), (std::map<std::string, std::string>{{"z", "a&b=c d+%#"}, {"a", "钻"}, {"empty", ""}}));
}

TEST(Form, DecodingKeepsBrokenEscapes) {
    // The plus becomes a space, the malformed escapes stay as text, and "stray", having no equals
    // sign, is dropped.
    EXPECT_EQ(DecodeForm("a=1+%zz%4&stray&b=%"), (std::map<std::string, std::string>{{"a", "1 %zz%4"}, {"b", "%"}}));
}

}  // namespace bellhop
