/*
 * Builds a tiling noise texture with a separate field in each colour channel. Each field sums
 * octaves of gradient noise around a middle value of 0.5, each octave twice as fine and half as
 * strong as the last. One random generator runs through them all in turn, so changing an early
 * field alters the later ones too.
 */
#include "engine/render/passes/noise_image.hpp"

#include <random>

namespace quarne::engine {
namespace {

constexpr int Side = 256;

struct Field {
    /// Across the image, in the coarsest octave.
    int Cells;
    int Octaves;
};
constexpr Field Fields[] = {{5, 5}, {9, 3}, {13, 2}, {19, 2}};

/// Gradient noise on a lattice that wraps round.
class RepeatingNoise {
public:
    RepeatingNoise(int cellsAcross, std::minstd_rand& random) : cells(cellsAcross) {
        for (int point = 0; point < cells * cells; ++point) {
            const float angle = static_cast<float>(random() % 360) * DegreesToRadians;
            gradients.emplace_back(std::cos(angle), std::sin(angle));
        }
    }

    float At(Int2 pixel) const {
        const Vec2 place = (Vec2(pixel) + 0.5f) * static_cast<float>(cells) / static_cast<float>(Side);
        const Int2 cell(place);
        const Vec2 within = place - Vec2(cell);
        const auto slope = [&](Int2 corner) {
            // The lattice wraps: with 5 cells, the corner after cell 4 is 0 again, so the right
            // edge meets the left without a seam.
            const Int2 wrapped = (cell + corner) % cells;
            return glm::dot(gradients[wrapped.y * cells + wrapped.x], within - Vec2(corner));
        };
        // Smoothing the weights makes them level out at the lattice lines, which would otherwise
        // show as creases.
        const Vec2 blend = glm::smoothstep(0.0f, 1.0f, within);
        return glm::mix(glm::mix(slope({0, 0}), slope({1, 0}), blend.x),
                        glm::mix(slope({0, 1}), slope({1, 1}), blend.x), blend.y);
    }

private:
    int cells;
    std::vector<Vec2> gradients;
};

}  // namespace

Image MakeNoiseImage() {
    constexpr float FirstAmplitude = 0.62f;
    // The default seed gives the same sequence, and so the same picture, on every run.
    std::minstd_rand random;
    std::vector<Color> sums(std::size_t{Side} * Side, Color(0.5f));
    for (int channel = 0; channel < std::ssize(Fields); ++channel) {
        for (int octave = 0; octave < Fields[channel].Octaves; ++octave) {
            // With 5 cells, the fifth octave has 5 << 4 = 80 cells and an amplitude of 0.62 / 16,
            // about 0.039.
            const RepeatingNoise noise(Fields[channel].Cells << octave, random);
            const float amplitude = FirstAmplitude / static_cast<float>(1 << octave);
            for (int pixel = 0; pixel < Side * Side; ++pixel)
                sums[pixel][channel] += amplitude * noise.At({pixel % Side, pixel / Side});
        }
    }
    Image image{.Size = Int2(Side)};
    for (const auto& sum : sums)
        image.Pixels.push_back(ToPixel(sum));
    return image;
}

}  // namespace quarne::engine
