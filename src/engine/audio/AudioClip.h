#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace bellhop {

struct AssetFile;

/// A WAV or MP3 file. Opening one reads only its header; the samples are left to the device that plays them.
class AudioClip {
public:
    static std::shared_ptr<const AudioClip> Load(const AssetFile& file);

    /// Throws ContentError when the file is missing or is not sound.
    explicit AudioClip(std::filesystem::path file);

    /// The file's name without its extension.
    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }

    /// In seconds; always above 0.
    double Length() const { return length_; }

    /// True for MP3 files, which are decoded as they play rather than kept in memory.
    bool Streamed() const { return streamed_; }

private:
    std::filesystem::path file_;
    std::string name_;
    bool streamed_;
    double length_ = 0;
};

}  // namespace bellhop
