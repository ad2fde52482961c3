/*
 * Packs samples into a WAV file in memory by nesting tagged chunks, each built whole before its
 * length is written.
 */
#include "bake/common/wav_writer.hpp"

#include "base/rounding.hpp"

#include <algorithm>

namespace quarne::bake {
namespace {

constexpr int BytesPerSample = 2;

void AppendNumber(std::string& file, std::int64_t value, int byteCount) {
    // Lowest byte first, as WAV requires: 44100 in four bytes is 44 AC 00 00.
    for (int index = 0; index < byteCount; ++index)
        file.push_back(static_cast<char>(value >> 8 * index));
}

std::string Chunk(std::string tag, const std::string& content) {
    // The length leaves out the tag and the length field itself.
    AppendNumber(tag, std::ssize(content), 4);
    return tag + content;
}

}  // namespace

base::Bytes EncodeWav(std::span<const float> samples, int sampleRate) {
    std::string format;
    AppendNumber(format, /*value=*/1, 2);  // PCM
    AppendNumber(format, /*value=*/1, 2);  // Channels
    AppendNumber(format, sampleRate, 4);
    AppendNumber(format, std::int64_t{sampleRate} * BytesPerSample, 4);
    AppendNumber(format, BytesPerSample, 2);
    AppendNumber(format, std::int64_t{8} * BytesPerSample, 2);

    std::string data;
    // Clamping keeps loud samples from overflowing 16 bits: 1 becomes 32767 and -1 becomes -32767.
    for (const float sample : samples)
        AppendNumber(data, base::RoundHalfToEven(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), BytesPerSample);

    const auto file = Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
    return {file.begin(), file.end()};
}

}  // namespace quarne::bake
