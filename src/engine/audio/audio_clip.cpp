/*
 * Turns the bytes of a WAV file into an `AudioClip`. The reader walks from front to back and
 * cannot return, so the format is sought before the samples. Every read goes through `Take`, which
 * raises `InvalidData` when fewer bytes are left than asked for.
 */
#include "engine/audio/audio_clip.hpp"

#include "base/errors.hpp"
#include "engine/assets/assets.hpp"

namespace quarne::engine {
namespace {

constexpr std::uint32_t PcmEncoding = 1;
constexpr std::uint32_t MaxSampleRate = 192000;

/// Reads the little-endian fields of a RIFF file from the front.
struct RiffReader {
    base::ByteSpan Rest;

    base::ByteSpan Take(std::size_t count) {
        if (count > Rest.size())
            throw base::InvalidData("The sound file is cut short.");
        return std::exchange(Rest, Rest.subspan(count)).first(count);
    }

    std::string_view Tag() { return base::AsText(Take(4)); }

    // The first byte is the lowest: 0x44 then 0xAC gives 0x44 | 0xAC << 8 = 44100. At most four
    // bytes may be asked for, as a fifth would be shifted past the width of the value.
    std::uint32_t Number(std::size_t byteCount) {
        std::uint32_t value = 0;
        for (int shift = 0; const std::uint32_t byte : Take(byteCount)) {
            value |= byte << shift;
            shift += 8;
        }
        return value;
    }

    /// Skips the chunks before it, such as an editor's notes.
    RiffReader Chunk(std::string_view wanted) {
        // A missing chunk also ends the loop: `Tag` runs out of bytes and raises.
        for (;;) {
            const auto tag = Tag();
            const auto content = Take(Number(4));
            // RIFF pads a chunk of odd length with one byte. A last chunk without its padding is
            // accepted.
            if (content.size() % 2 != 0 && !Rest.empty())
                Take(1);
            if (tag == wanted)
                return {content};
        }
    }
};

AudioClip ReadFormat(RiffReader format) {
    const auto encoding = format.Number(2);
    const auto channels = format.Number(2);
    const auto sampleRate = format.Number(4);
    format.Take(6);  // Bytes a second and a frame, which follow from the rest.
    const auto bits = format.Number(2);
    if (encoding != PcmEncoding || bits != 16 || channels < 1 || channels > 2)
        throw base::InvalidData("Only 16-bit PCM sound in mono or stereo can be played.");
    if (sampleRate == 0 || sampleRate > MaxSampleRate)
        throw base::InvalidData("The sound's sample rate is out of range.");
    return {.SampleRate = static_cast<int>(sampleRate), .Channels = static_cast<int>(channels)};
}

}  // namespace

AudioClip DecodeWav(base::ByteSpan file) {
    RiffReader reader{file};
    const auto container = reader.Tag();
    reader.Take(4);
    if (container != "RIFF" || reader.Tag() != "WAVE")
        throw base::InvalidData("This is no WAV file.");

    auto clip = ReadFormat(reader.Chunk("fmt "));
    auto data = reader.Chunk("data");
    // Whole division drops an unfinished frame: 10 bytes of stereo are 5 samples, which make 2
    // frames, so 4 samples are kept.
    const auto frames = data.Rest.size() / sizeof(std::int16_t) / clip.Channels;
    clip.Samples.resize(frames * clip.Channels);
    for (auto& sample : clip.Samples)
        sample = static_cast<std::int16_t>(data.Number(sizeof(sample)));
    return clip;
}

Asset<AudioClip> AudioClip::Load(const AssetFile& file) {
    auto clip = std::make_shared<AudioClip>(DecodeWav(file.Content));
    clip->Name = file.Name;
    return clip;
}

}  // namespace quarne::engine
