/*
 * Checks the text encryption by round trips through hex, by inputs that must be handed back
 * untouched, and by the well-known SHA-1 digest of "abc".
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "platform/cloud/AESEncryption.h"

namespace bellhop {
namespace {

using namespace AESEncryption;

constexpr std::string_view kTestKey = "0123456789abcdef";

TEST(AESEncryption, PadsToTheNextWholeBlockAndReadsItsOwnHexInAnyDress) {
    // Blocks are 16 bytes and padding is always added to a text that is not empty: 15 bytes fill
    // one block, 32 digits, but 16 bytes need a second, 64 digits. Empty text stays empty.
    for (const auto& [bytes, digits] : {std::pair{0U, 0U}, {15U, 32U}, {16U, 64U}, {55U, 128U}}) {
        const std::string text(bytes, 'x');
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        const std::string hex = AesEncryptor_Hex(text, kTestKey).value();
        EXPECT_EQ(hex.size(), digits);
        EXPECT_EQ(AesDecryptor_Hex(hex, kTestKey), text);
    }
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::string hex = AesEncryptor_Hex("铃铛", kTestKey).value();
    EXPECT_EQ(AesDecryptor_Hex(ToLower(hex).insert(2, " "), kTestKey), "铃铛");
}

TEST(AESEncryption, WhatDoesNotDecryptComesBackUnchanged) {
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::string hex = AesEncryptor_Hex("a text", kTestKey).value();
    // In turn: an odd number of digits, a missing byte, a sign in place of a digit, and letters
    // outside hex.
    for (const std::string& bad : {hex.substr(1), hex.substr(2), "-1" + hex.substr(2), std::string(32, 'G')}) {
        EXPECT_EQ(AesDecryptor_Hex(bad, kTestKey), bad);
    }
    // A wrong key also returns the input, not garbled text.
    EXPECT_EQ(AesDecryptor_Hex(hex, "fedcba9876543210"), hex);
}

TEST(AESEncryption, DigestIsLowerCaseSha1) {
    EXPECT_EQ(SHAEncryptor("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
}  // namespace bellhop
