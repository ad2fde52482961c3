#include "bake/sounds/wind.hpp"

#include "bake/common/dice.hpp"
#include "bake/sounds/loudness.hpp"

#include <numbers>

namespace quarne::bake {
namespace {

constexpr int LoopSeconds = 20;
constexpr float Peak = 0.6f;
constexpr float Turn = 2 * std::numbers::pi_v<float>;

/// Lets through the noise around one pitch, which may move while it plays.
class Resonator {
public:
    explicit Resonator(float bandWidth) : damping(bandWidth) {}

    float Pass(float input, float hertz) {
        const float step = Turn * hertz / WindSampleRate;
        low += step * band;
        band += step * (input - low - damping * band);
        return band * damping;
    }

private:
    float damping;
    float low = 0;
    float band = 0;
};

/// From 0 in a lull to 1 in a gust. Each wave fits the loop a whole number of times.
float GustAt(float loopFraction) {
    const auto wave = [&](float count, float phase) { return std::sin(Turn * (count * loopFraction + phase)); };
    return 0.5f + 0.25f * wave(2, 0.7f) + 0.15f * wave(3, 0.1f) + 0.07f * wave(7, 0.4f) + 0.03f * wave(17, 0);
}

}  // namespace

std::vector<float> BlowWind() {
    std::vector<float> samples(std::size_t{LoopSeconds} * WindSampleRate);
    Resonator rumble(1.4f), rush(0.9f), softening(1.6f), whistle(0.12f);

    // The second round starts with the filters as the end leaves them, so the loop has no seam.
    for (int round = 0; round < 2; ++round) {
        Dice noise(1);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const float gust = GustAt(static_cast<float>(index) / static_cast<float>(samples.size()));
            const float pitch = 260 + 420 * gust;
            const float low = rumble.Pass(noise.Spread(1), 90);
            const float middle = softening.Pass(rush.Pass(noise.Spread(1), pitch), pitch);
            const float high = whistle.Pass(noise.Spread(1), 1.4f * pitch);
            samples[index] = 0.5f * low + (0.3f + 0.7f * gust) * middle + 0.4f * gust * gust * high;
        }
    }
    return ScaledToPeak(std::move(samples), Peak);
}

}  // namespace quarne::bake
