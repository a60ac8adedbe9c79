#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bellhop {

/// The bytes of a silent WAV file, with a chunk of odd length ahead of its samples as editors leave them.
inline std::string SilentWav(double seconds) {
    constexpr std::uint32_t kRate = 8000;
    const auto word = [](std::uint32_t value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    const auto size = static_cast<std::uint32_t>(seconds * kRate);
    const std::string format = word(0x00010001) + word(kRate) + word(kRate) + word(0x00080001);
    const std::string body =
        "WAVEfmt " + word(16) + format + "JUNK" + word(3) + "abc " + "data" + word(size) + std::string(size, '\x80');
    return "RIFF" + word(body.size()) + body;
}

/// The start of an MP3 file whose length tag says one second: 40 frames, less 576 and 1404 samples of padding.
inline std::string OneSecondMp3() {
    std::string bytes(417, '\0');
    bytes.replace(0, 3, "\xFF\xFB\x90");
    bytes.replace(36, 4, "Info");
    bytes[47] = 40;
    bytes.replace(177, 3, "\x24\x05\x7C");
    return bytes;
}

/// A temporary folder to write such files to.
class SoundFolder {
public:
    SoundFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "bellhop-sound-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~SoundFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }

    std::filesystem::path path;
};

}  // namespace bellhop
