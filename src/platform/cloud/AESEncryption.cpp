/*
 * Wraps AES in ECB mode and SHA-1 for texts, with hex as the written form of the bytes.
 */
#include "platform/cloud/AESEncryption.h"

#include "engine/core/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Hex.h"

namespace bellhop::AESEncryption {

std::optional<std::string> AesEncryptor_Hex(std::string_view text, std::string_view key) {
    // Decided before the key is looked at, so an empty text succeeds whatever the key.
    if (text.empty()) {
        return "";
    }
    const auto cipher = Crypto::EncryptAesEcb(text, key);
    return cipher ? std::optional(ToHexString(*cipher)) : std::nullopt;
}

std::string AesDecryptor_Hex(std::string_view hex, std::string_view key) {
    const auto cipher = StrToHexByte(hex);
    // Bad hex and a failed decryption share one fallback: the input itself.
    const auto text = cipher ? Crypto::DecryptAesEcb(*cipher, key) : std::nullopt;
    return text.value_or(std::string(hex));
}

std::string ToHexString(std::string_view bytes) {
    return ToHex(bytes);
}

std::optional<std::string> StrToHexByte(std::string_view hex) {
    std::string digits(hex);
    // "AB 01" becomes "AB01".
    std::erase(digits, ' ');
    return FromHex(digits);
}

std::string SHAEncryptor(std::string_view text) {
    return ToLower(ToHex(Crypto::Sha1(text)));
}

}  // namespace bellhop::AESEncryption
