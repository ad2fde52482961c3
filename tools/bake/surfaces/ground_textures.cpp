/*
 * Paints the square ground textures, which repeat without a seam. Most start as soil, made of
 * noise for colour and light, and then have pebbles, needles, tufts or leaves strewn over it,
 * where later pieces cover earlier ones. Rock and snow come from noise alone. Noise works in
 * positions from 0 to 1, while shapes are placed in pixels, so the code divides by Pixels wherever
 * the two meet. Each painter uses constant seeds.
 */
#include "bake/surfaces/ground_textures.hpp"

#include "bake/common/dice.hpp"
#include "bake/common/tileable_noise.hpp"

#include <glm/geometric.hpp>
#include <numbers>

namespace quarne::bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int Side = 512;
constexpr float Pixels = Side;
// Its length is 1, so that a step along it is one pixel.
constexpr vec2 TowardsLight{-0.6f, -0.8f};
constexpr vec3 Shadow = HexColor(0x14100A);

/// The colours between two.
struct Palette {
    std::uint32_t Dark;
    std::uint32_t Light;

    // The fraction is clamped, so callers may add up noise without minding the ends.
    vec3 At(float fraction) const { return glm::mix(HexColor(Dark), HexColor(Light), glm::clamp(fraction, 0.f, 1.f)); }
};

/// The paint is given positions from 0 to 1.
Picture Ground(const Paint& paint) {
    // Pieces are strewn right up to the edges, so what crosses one has to go on at the opposite
    // side.
    Picture picture(glm::ivec2(Side), Picture::Edges::Wrap);
    picture.Cover([&](vec2 point) { return paint(point / Pixels); });
    return picture;
}

/// How much a height field tilts towards the light, over one pixel.
float Lighting(const auto& height, vec2 point) {
    // Positive where the ground is higher on the side away from the light, which means that it
    // faces the light.
    return height(point - TowardsLight / Pixels) - height(point);
}

/// Mottled, lumpy and grainy earth.
Picture Soil(std::uint32_t seed, Palette palette, float lumpiness) {
    // Broad patches choose the colour and finer lumps the light. The lumps take the next seed, so
    // that the two patterns do not coincide.
    const TileableNoise patches{.Seed = seed, .Frequency{7}, .Octaves = 4, .Persistence = 0.75f};
    const TileableNoise lumps{.Seed = seed + 1, .Frequency{28}, .Octaves = 3};
    Dice grain(seed);
    return Ground([&](vec2 point) {
        const float light = 1 + lumpiness * Lighting(lumps, point) + grain.Spread(0.045f);
        return palette.At(0.5f + 0.3f * patches(point)) * light;
    });
}

// Braces fix the order of the draws, X before Y; the arguments of a plain call could be evaluated
// in either order.
vec2 Anywhere(Dice& dice) {
    return {dice.Between(0, Pixels), dice.Between(0, Pixels)};
}

struct Scatter {
    int Count;
    /// In pixels. Small ones are the more common.
    float Smallest;
    float Largest;
    Palette Colors;
};

/// Calls `draw(position, size, degrees, color)` for each piece.
void Strew(const Scatter& scatter, Dice& dice, const auto& draw) {
    for (int index = 0; index < scatter.Count; ++index) {
        const auto position = Anywhere(dice);
        // The cube pushes most sizes towards the smallest: between 1 and 4, a draw of 0.5 gives 1
        // + 3 * 0.125 = 1.375.
        const float size = glm::mix(scatter.Smallest, scatter.Largest, std::pow(dice.Fraction(), 3.0f));
        const float degrees = dice.Between(0, 360);
        draw(position, size, degrees, scatter.Colors.At(dice.Fraction()));
    }
}

void StrewPebbles(Picture& picture, Dice& dice, const Scatter& scatter) {
    Strew(scatter, dice, [&](vec2 center, float radius, float degrees, vec3 color) {
        const auto pebble = Ellipse(center, {radius, radius * dice.Between(0.6f, 0.9f)}, degrees);
        // The shadow goes first, so that the pebble covers all but the part that sticks out away
        // from the light.
        picture.Fill(pebble.Moved(TowardsLight * radius * -0.35f), Shadow, {.Opacity = 0.35f, .Softness = 1 + radius});
        // Brightness goes from 1.2 at a rim towards the light to 0.8 at the opposite one.
        picture.Fill(pebble,
                     [&](vec2 at) { return color * (1 + 0.2f * glm::dot(at - center, TowardsLight) / radius); });
    });
}

void StrewNeedles(Picture& picture, Dice& dice, const Scatter& scatter, float radius) {
    Strew(scatter, dice, [&](vec2 from, float length, float degrees, vec3 color) {
        picture.Fill(Line(from, from + Heading(degrees) * length, radius), color, {.Opacity = 0.8f, .Softness = 1.5f});
    });
}

void StrewLeaves(Picture& picture, Dice& dice, const Scatter& scatter) {
    Strew(scatter, dice, [&](vec2 center, float radius, float degrees, vec3 color) {
        const auto apart = Heading(degrees) * radius * 0.6f;
        // Where the two circles overlap is a pointed leaf, 0.8 radii wide and 1.6 long.
        const auto leaf = Circle(center - apart, radius) & Circle(center + apart, radius);
        picture.Fill(leaf.Moved(-TowardsLight), Shadow, {.Opacity = 0.35f, .Softness = 3});
        // One half is darker, which draws the midrib between them.
        picture.Fill(leaf, [&](vec2 point) { return color * (glm::dot(point - center, apart) > 0 ? 1.0f : 0.88f); });
    });
}

/// Fans of blades, each lighter towards its tip.
void StrewTufts(Picture& picture, Dice& dice, const Scatter& scatter) {
    constexpr int BladesInATuft = 6;
    // The seed is constant, so the layers of tufts in one picture grow lush in the same places.
    const TileableNoise lushness{.Seed = 5, .Frequency{9}, .Octaves = 2};
    Strew(scatter, dice, [&](vec2 root, float length, float degrees, vec3 color) {
        // Red changes the most and blue the least, so the patches differ in warmth as well as in
        // brightness.
        const auto tinted = color * (1.0f + vec3(0.10f, 0.055f, 0.03f) * lushness(root / Pixels));
        for (int blade = 0; blade < BladesInATuft; ++blade) {
            const auto direction = Heading(degrees + dice.Spread(55));
            const auto tip = root + direction * length * dice.Between(0.6f, 1.1f);
            // From 0.84 at the root to 1.1 at one full length.
            const auto paint = [&](vec2 at) { return tinted * (0.84f + 0.26f * glm::distance(at, root) / length); };
            picture.Fill(Line(root + direction, tip, 0.9f, 0.25f), paint, {.Softness = 1.4f});
        }
    });
}

}  // namespace

Picture PaintGrass() {
    Dice dice(1);
    auto picture = Soil(10, {0x384E22, 0x4A632B}, 0.1f);
    // The darker tufts go below and the lighter ones on top, which gives the grass depth.
    StrewTufts(picture, dice, {6000, 9, 16, {0x43632A, 0x587A33}});
    StrewTufts(picture, dice, {3600, 9, 19, {0x557A32, 0x779645}});
    StrewNeedles(picture, dice, {420, 6, 14, {0x85954A, 0xA3A560}}, 0.4f);
    return picture;
}

Picture PaintDirt() {
    Dice dice(2);
    auto picture = Soil(20, {0x605034, 0x827046}, 0.36f);
    StrewPebbles(picture, dice, {2200, 1, 4, {0x65503A, 0x8E7352}});
    StrewPebbles(picture, dice, {170, 1.5f, 6, {0x7D7060, 0x9F937F}});
    StrewNeedles(picture, dice, {130, 5, 16, {0x4F3E2B, 0xA08C5E}}, 0.45f);
    return picture;
}

Picture PaintRock() {
    const TileableNoise bendX{.Seed = 30, .Frequency{6}, .Octaves = 4};
    const TileableNoise bendY{.Seed = 31, .Frequency{6}, .Octaves = 4};
    const TileableNoise rough{.Seed = 32, .Frequency{12, 20}, .Octaves = 4, .Persistence = 0.6f};
    const TileableNoise stains{.Seed = 33, .Frequency{8}, .Octaves = 4, .Persistence = 0.7f};
    const TileableNoise openness{.Seed = 34, .Frequency{7}, .Octaves = 2};
    Dice grain(3);
    return Ground([&](vec2 point) {
        // Bending the position before the lookup makes the edges of the slabs uneven. Both mosaics
        // use the same bent position, so they warp together.
        const auto bent = point + 0.016f * vec2(bendX(point), bendY(point));
        const auto slab = MosaicAt(bent, {7, 10}, 41);
        const auto flake = MosaicAt(bent, {17, 27}, 36);
        // Each slab and flake gets a brightness of its own from its Id, and a slope of light
        // across it from its offset, so that it looks like a tilted face.
        const float facets = 0.15f * (ToFraction(slab.Id) - 0.5f) + 0.11f * (ToFraction(flake.Id) - 0.5f) +
                             0.13f * glm::dot(slab.Offset, TowardsLight) + 0.07f * glm::dot(flake.Offset, TowardsLight);
        // Full where the depth is 0 and gone from 0.07 on. The second factor lets the cracks close
        // up in places.
        const float crack =
            (1 - glm::smoothstep(0.0f, 0.07f, slab.Depth)) * glm::smoothstep(-0.3f, 0.5f, openness(point));
        const float light = 1 + facets + 0.36f * Lighting(rough, point) - 0.3f * crack + grain.Spread(0.03f);
        return Palette{0x706F6E, 0x8E887C}.At(0.5f + 0.45f * stains(point)) * light;
    });
}

Picture PaintSand() {
    const TileableNoise drift{.Seed = 40, .Frequency{5}, .Octaves = 2, .Persistence = 0.4f};
    const TileableNoise strength{.Seed = 41, .Frequency{6}};
    Dice dice(4);
    auto picture = Soil(42, {0xC6B283, 0xD5C396}, 0.05f);
    // Reads back the pixel that it is about to replace, so the ripples tint the soil and the
    // pebbles added later stay free of them.
    picture.Cover([&](vec2 pixel) {
        const auto point = pixel / Pixels;
        // The factors 7 and 20 must stay whole numbers, so that the ripples meet at the edges.
        const float phase = 2 * std::numbers::pi_v<float> * (7 * point.x + 20 * point.y + 1.1f * drift(point));
        // The inner sine makes the waves lopsided: they rise steeply and fall gently.
        const float ripple = std::sin(phase + 0.6f * std::sin(phase));
        return picture.ColorAt(pixel) * (1 + ripple * (0.03f + 0.03f * strength(point)));
    });
    StrewPebbles(picture, dice, {90, 0.8f, 2.6f, {0xB09F7C, 0xEADFC4}});
    return picture;
}

Picture PaintRoad() {
    Dice dice(5);
    auto picture = Soil(50, {0x8E7E63, 0xA79778}, 0.16f);
    StrewPebbles(picture, dice, {4200, 1, 3.5f, {0x8A7E6A, 0xB5A88F}});
    StrewPebbles(picture, dice, {330, 2.5f, 8, {0x8A8478, 0xB3AA98}});
    return picture;
}

Picture PaintForestFloor() {
    Dice dice(6);
    auto picture = Soil(60, {0x3B4423, 0x46602B}, 0.25f);
    StrewNeedles(picture, dice, {2200, 7, 14, {0x4C4326, 0x73663A}}, 0.45f);
    StrewTufts(picture, dice, {3400, 6, 14, {0x3A5828, 0x557A31}});
    StrewLeaves(picture, dice, {520, 5, 9, {0x54432A, 0x84683A}});
    StrewLeaves(picture, dice, {420, 4, 8, {0x42592A, 0x667436}});
    // A few long, thick strokes serve as twigs, and go last so that they lie on top of the leaves.
    StrewNeedles(picture, dice, {36, 14, 40, {0x33281B, 0x5C4A33}}, 1.1f);
    return picture;
}

Picture PaintSnow() {
    const TileableNoise drifts{.Seed = 70, .Frequency{7, 12}, .Octaves = 5, .Persistence = 0.46f};
    Dice grain(7);
    return Ground([&](vec2 point) {
        // Light chooses the colour here instead of scaling it, so slopes turned away go towards
        // the bluish shade. Level snow sits at 0.62.
        return Palette{0xAAB8CE, 0xD0D6E0}.At(0.62f + 3.2f * Lighting(drifts, point) + grain.Spread(0.08f));
    });
}

}  // namespace quarne::bake
