#pragma once

#include <span>
#include <vector>

namespace quarne::bake {

inline constexpr int ChimeSampleRate = 44100;

struct Note {
    float StartSeconds;
    float Hertz;
    /// In this time the note falls to about a third.
    float DecaySeconds;
};

/// The notes as a soft mallet strikes them on wooden bars.
std::vector<float> PlayChimes(std::span<const Note> notes, float peak);

}  // namespace quarne::bake
