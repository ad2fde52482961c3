/*
 * Makes short bell-like sounds. Each note is a sum of fading sine waves, added into a shared
 * buffer at its start time, and the whole mix is then scaled to the wanted peak.
 */
#include "bake/sounds/chimes.hpp"

#include "bake/sounds/loudness.hpp"

#include <numbers>

namespace quarne::bake {
namespace {

/// Slow enough not to click.
constexpr float AttackSeconds = 0.003f;
/// After this many decay times a note is 60 dB down.
constexpr float AudibleDecays = 7;

struct Overtone {
    float Multiple;
    float Strength;
};
constexpr Overtone Overtones[] = {{1, 1}, {2, 0.18f}, {4, 0.09f}};

float SampleOf(const Note& note, float seconds) {
    float sum = 0;
    for (const auto& [multiple, strength] : Overtones) {
        // Higher overtones fade faster, the fourth multiple in a quarter of the time, so a note
        // grows duller as it rings.
        const float fading = std::exp(-seconds * multiple / note.DecaySeconds);
        sum += strength * fading * std::sin(2 * std::numbers::pi_v<float> * note.Hertz * multiple * seconds);
    }
    return sum * std::min(seconds / AttackSeconds, 1.0f);
}

}  // namespace

std::vector<float> PlayChimes(std::span<const Note> notes, float peak) {
    std::vector<float> samples;
    for (const auto& note : notes) {
        const auto start = static_cast<std::size_t>(note.StartSeconds * ChimeSampleRate);
        const auto length = static_cast<std::size_t>(note.DecaySeconds * AudibleDecays * ChimeSampleRate);
        // Grows the buffer with silence and does not cut it, so notes may overlap and come in any
        // order.
        samples.resize(std::max(samples.size(), start + length));
        for (std::size_t index = 0; index < length; ++index)
            samples[start + index] += SampleOf(note, static_cast<float>(index) / ChimeSampleRate);
    }
    return ScaledToPeak(std::move(samples), peak);
}

}  // namespace quarne::bake
