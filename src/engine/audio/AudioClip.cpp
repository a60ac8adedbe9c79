/*
 * Works out how long a sound lasts from a few header fields, without decoding it. The constructor
 * chooses Mp3Length for ".mp3" and WavLength for other files, and both read through HeaderReader.
 * They answer 0 for a file they do not recognise, which the constructor turns into a ContentError,
 * so a finished clip has a length above 0.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/data/ContentError.h"

namespace bellhop {
namespace {

/// Reads small pieces of a file by position. Bytes past its end read as zero.
class HeaderReader {
public:
    explicit HeaderReader(const std::filesystem::path& file) : stream_(file, std::ios::binary) {
        std::error_code error;
        // A missing file gives an error code, and so size 0, instead of an exception from the file
        // system.
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        size_ = error ? 0 : size;
    }

    std::uint64_t Size() const { return size_; }

    std::string Text(std::uint64_t at, std::size_t count) {
        std::string bytes(count, '\0');
        // An earlier read past the end leaves the stream in a failed state, in which further seeks
        // and reads would do nothing.
        stream_.clear();
        stream_.seekg(static_cast<std::streamoff>(at));
        stream_.read(bytes.data(), static_cast<std::streamsize>(count));
        return bytes;
    }

    // With 7 bits per byte this reads the sizes in ID3 tags, whose bytes leave the top bit unused:
    // 00 00 02 01 is 2 * 128 + 1 = 257. The bytes must be unsigned, or values from 0x80 up would
    // spread their sign over the result.
    std::uint32_t BigEndian(std::uint64_t at, std::size_t count, int bitsPerByte = 8) {
        std::uint32_t value = 0;
        for (const unsigned char byte : Text(at, count)) {
            value = value << bitsPerByte | byte;
        }
        return value;
    }

    std::uint32_t LittleEndian32(std::uint64_t at) { return __builtin_bswap32(BigEndian(at, 4)); }

private:
    std::ifstream stream_;
    std::uint64_t size_ = 0;
};

// Walks the chunks until it meets "data", which counts only after a "fmt " chunk has given the
// byte rate. Unknown chunks are skipped.
double WavLength(HeaderReader& file) {
    constexpr int kFirstChunk = 12;
    constexpr int kChunkHeader = 8;
    constexpr int kByteRateOffset = 8;
    if (file.Text(0, 4) != "RIFF" || file.Text(8, 4) != "WAVE") {
        return 0;
    }
    double bytesPerSecond = 0;
    for (std::uint64_t at = kFirstChunk; at + kChunkHeader <= file.Size();) {
        const std::string kind = file.Text(at, 4);
        const std::uint64_t size = file.LittleEndian32(at + 4);
        const std::uint64_t body = at + kChunkHeader;
        if (kind == "fmt ") {
            bytesPerSecond = file.LittleEndian32(body + kByteRateOffset);
        } else if (kind == "data" && bytesPerSecond > 0) {
            // The size field may promise more than the file holds, so the bytes present set the
            // limit. The loop condition keeps `body` within the file, so the subtraction cannot
            // wrap.
            return static_cast<double>(std::min(size, file.Size() - body)) / bytesPerSecond;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6. The 64-bit sum cannot
        // overflow from 32-bit sizes.
        at = body + size + size % 2;
    }
    return 0;
}

/// Takes the length from the "Info" or "Xing" frame that opens an MPEG-1 layer III file. Music needs that frame in
/// any case: it tells the decoder how much padding to drop, without which a loop has a gap.
double Mp3Length(HeaderReader& file) {
    constexpr std::array<double, 4> kSampleRates{44100, 48000, 32000, 0};
    constexpr std::uint32_t kSyncMask = 0xFFFE0000;
    constexpr std::uint32_t kMpeg1Layer3 = 0xFFFA0000;
    constexpr int kId3Header = 10;
    constexpr int kSamplesPerFrame = 1152;
    constexpr int kFrameCountOffset = 8;
    constexpr int kPaddingOffset = 141;

    // The size in an ID3 tag leaves out its own 10-byte header, so a size of 257 puts the first
    // frame at 267.
    const std::uint64_t frame = file.Text(0, 3) == "ID3" ? kId3Header + file.BigEndian(6, 4, 7) : 0;
    const std::uint32_t header = file.BigEndian(frame, 4);
    // Index 3 is reserved in the format; its rate of 0 leads to the rejection below.
    const double sampleRate = kSampleRates[header >> 10 & 3];
    const bool mono = (header >> 6 & 3) == 3;
    // The tag follows the 4-byte frame header and the side information, which takes 17 bytes in
    // mono and 32 otherwise.
    const std::uint64_t tag = frame + (mono ? 21 : 36);
    const std::string kind = file.Text(tag, 4);
    // The mask leaves out the lowest bit of the second byte, which only tells whether a checksum
    // is present, so both FFFA and FFFB pass.
    if ((header & kSyncMask) != kMpeg1Layer3 || sampleRate == 0 || (kind != "Info" && kind != "Xing")) {
        return 0;
    }
    const double frames = file.BigEndian(tag + kFrameCountOffset, 4);
    // Two 12-bit counts: the samples that the encoder added before the sound, and after it.
    const std::uint32_t padding = file.BigEndian(tag + kPaddingOffset, 3);
    // For 100 frames with counts of 576 and 1200, 115200 - 1776 = 113424 samples remain, about
    // 2.57 s at 44100 Hz.
    return (frames * kSamplesPerFrame - (padding >> 12) - (padding & 0xFFF)) / sampleRate;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const AssetFile& file) {
    return std::make_shared<const AudioClip>(file.path);
}

// The name and the streamed flag are read from file_, not from the moved-from parameter, so file_
// must stay declared before them.
AudioClip::AudioClip(std::filesystem::path file)
    : file_(std::move(file)), name_(file_.stem().string()), streamed_(file_.extension() == ".mp3") {
    HeaderReader reader(file_);
    if (reader.Size() == 0) {
        throw ContentError(fmt::format("{}: the sound file is missing or empty", file_.string()));
    }
    length_ = streamed_ ? Mp3Length(reader) : WavLength(reader);
    if (length_ <= 0) {
        const std::string_view expected = streamed_ ? "an MPEG-1 layer III file with a length tag" : "a WAV file";
        throw ContentError(fmt::format("{}: not {}", file_.string(), expected));
    }
}

}  // namespace bellhop
