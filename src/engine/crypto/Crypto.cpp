/*
 * Wraps OpenSSL's EVP calls so that callers pass and receive raw bytes in strings. Both AES
 * functions share one routine that differs only in a direction flag. Failures in it come back as
 * an empty optional, with no partial output.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace bellhop::Crypto {
namespace {

constexpr std::size_t kAesBlockBytes = 16;

// The values are those that EVP_CipherInit_ex takes as its last argument, so they must not be
// renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key) {
    // The smart pointer frees the context on every return path.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || key.size() != kAesBlockBytes) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so the output can outgrow the input by a whole block: 16 plain
    // bytes encrypt to 32.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The calls must run in this order, and the first failure stops the chain. When decrypting,
    // the final call is the one that checks the padding and an incomplete last block.
    const bool done =
        EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Input(key), nullptr,
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), Output(output), &body, Input(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Output(output) + body, &tail);
    if (!done) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> EncryptAesEcb(std::string_view plain, std::string_view key) {
    return RunAes(Direction::Encrypt, plain, key);
}

std::optional<std::string> DecryptAesEcb(std::string_view cipher, std::string_view key) {
    return RunAes(Direction::Decrypt, cipher, key);
}

std::string Sha1(std::string_view bytes) {
    // Sized for the largest digest OpenSSL has, then cut to the length it reports.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), Output(digest), &size, EVP_sha1(), nullptr);
    digest.resize(size);
    return digest;
}

}  // namespace bellhop::Crypto
