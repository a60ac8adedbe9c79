#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the cloud store's envelope, between UTF-8 texts and hexadecimal.
namespace bellhop::AESEncryption {

/// The upper-case hex of the cipher text; empty for an empty text. Nothing when the key is not 16 bytes long, so that
/// the plain text can never be mistaken for the result.
std::optional<std::string> AesEncryptor_Hex(std::string_view text, std::string_view key);

/// The decrypted text. Spaces between the digits are ignored; what does not decrypt comes back unchanged.
std::string AesDecryptor_Hex(std::string_view hex, std::string_view key);

std::string ToHexString(std::string_view bytes);

/// Nothing when what remains without the spaces is not pairs of hex digits.
std::optional<std::string> StrToHexByte(std::string_view hex);

/// The SHA-1 digest in lower-case hex.
std::string SHAEncryptor(std::string_view text);

}  // namespace bellhop::AESEncryption
