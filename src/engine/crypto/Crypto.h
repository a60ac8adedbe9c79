#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Cipher and digest over raw bytes.
namespace bellhop::Crypto {

/// AES-128 in ECB mode with PKCS7 padding; nothing unless the key has 16 bytes.
std::optional<std::string> EncryptAesEcb(std::string_view plain, std::string_view key);

/// The reverse; nothing as well when the length or the padding is wrong.
std::optional<std::string> DecryptAesEcb(std::string_view cipher, std::string_view key);

/// The 20 bytes of the SHA-1 digest.
std::string Sha1(std::string_view bytes);

}  // namespace bellhop::Crypto
