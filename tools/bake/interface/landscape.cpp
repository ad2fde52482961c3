/*
 * Paints a mountain lake from back to front: sky, far ranges, water, near shore. The water mirrors
 * pixels read back from the picture, so everything to be reflected must be painted before it, and
 * the near shore after it. Noise seeds and dice rolls are used up in the order of the calls, so
 * adding or moving a step changes the rest of the view for the same seed.
 */
#include "bake/interface/landscape.hpp"

#include "bake/common/dice.hpp"
#include "bake/common/tileable_noise.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace quarne::bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int Columns = 1600;
constexpr vec2 Size{Columns, 900};
constexpr vec3 Sunlight = HexColor(0xFFFBEA);

/// One layer of the view. Heights are shares of the picture's.
struct Range {
    /// 0 at the horizon, 1 at the viewer's feet.
    float Nearness;
    /// How high it stands in the middle of the picture, how much higher at the sides, and how much its peaks add.
    float Base;
    // Multiplied by the squared distance from the middle, so it counts in full only at the left
    // and right edges.
    float Sides;
    float Peaks;
    // Also the number of noise cells across the picture; the crags use three times as many.
    int PeakCount;
    /// 0 for bare rock with snow.
    float TreeHeight;
};

// From far to near, as each range is painted over the ones before it.
constexpr Range BeyondTheLake[] = {
    {0.00f, 0.10f, 0.14f, 0.24f, 4, 0},
    {0.14f, 0.04f, 0.15f, 0.15f, 5, 0},
    {0.32f, 0.02f, 0.13f, 0.07f, 4, 0.014f},
    {0.50f, -0.02f, 0.11f, 0.04f, 3, 0.026f},
};
// The negative base sinks the middle of the crest below the picture. With a peak shape of 0.5 and
// no crags the height there is -0.01, or row 909 of 900, while at the sides it is 0.14, or row
// 774.
constexpr Range NearShore{1, -0.03f, 0.15f, 0.04f, 3, 0.34f};

class LandscapePainter {
public:
    explicit LandscapePainter(const Landscape& wanted)
        : view(wanted), sun(view.Sun * Size), shore(view.Shoreline * Size.y), dice(view.Seed) {}

    Picture Paint() {
        PaintSky();
        for (const auto& range : BeyondTheLake)
            PaintRange(range, shore);
        PaintLake();
        PaintRange(NearShore, Size.y);
        return picture;
    }

private:
    TileableNoise Noise(glm::ivec2 frequency, int octaves, float persistence = 0.5f) {
        // Each call takes the next seed, so no two patterns match: the clouds get `Seed` + 1, and
        // the first range + 2, + 3 and + 4.
        return {view.Seed + ++noiseCount, frequency, octaves, persistence};
    }

    // 1 at the sun, and about 0.37 at `reach` picture heights from it: 180 pixels for a reach of
    // 0.2.
    float GlowAt(vec2 point, float reach) const { return std::exp(-glm::distance(point, sun) / (reach * Size.y)); }

    void PaintSky() {
        const auto clouds = Noise({3, 9}, 5, 0.55f);
        picture.Cover([&](vec2 point) {
            // Only a backdrop, as the lake is painted over it later.
            if (point.y > shore)
                return view.Horizon;
            const float lowness = point.y / shore;
            auto color = glm::mix(view.Zenith, view.Horizon, glm::smoothstep(-0.15f, 0.72f, lowness));
            // Clouds lie flatter towards the horizon.
            const float density = clouds({point.x / Size.x, 0.3f * lowness + 0.6f * lowness * lowness});
            const auto cloud = glm::mix(Sunlight, view.Horizon, glm::smoothstep(0.2f, 0.9f, density));
            color = glm::mix(color, cloud, 0.8f * glm::smoothstep(0.02f, 0.55f, density));
            return glm::mix(color, Sunlight, GlowAt(point, 0.2f));
        });
        picture.Fill(Circle(sun, 0.045f * Size.y), vec3(1), {.Softness = 14});
    }

    /// The row of the range's crest in each column.
    std::vector<float> Crest(const Range& range, float foot) {
        const auto peaks = Noise({range.PeakCount, 1}, 1);
        const auto crags = Noise({range.PeakCount * 3, 1}, range.TreeHeight > 0 ? 2 : 5);
        std::vector<float> crest;
        for (int column = 0; column < Columns; ++column) {
            // A fixed row inside the noise cells. On row 0 the noise would be 0 at every cell
            // corner, and the peaks would line up at even distances.
            const vec2 at{static_cast<float>(column) / Columns, 0.37f};
            const float offCenter = 2 * at.x - 1;
            // Wooded hills follow the smooth noise. For bare rock it is folded at 0, which makes
            // sharp ridges: 0 gives 1, and both 0.4 and -0.4 give 0.32.
            const float shape = range.TreeHeight > 0 ? 0.5f + peaks(at) : 1 - 1.7f * std::abs(peaks(at));
            const float height =
                range.Base + range.Sides * offCenter * offCenter + range.Peaks * (shape + 0.2f * crags(at));
            crest.push_back(foot - height * Size.y);
        }
        return crest;
    }

    void PaintRange(const Range& range, float foot) {
        const auto crest = Crest(range, foot);
        // The rock shading looks to either side of a point, and so past the ends of the crest.
        const auto crestAt = [&](float x) { return crest[std::clamp(static_cast<int>(x), 0, Columns - 1)]; };
        const auto gullies = Noise({14, 9}, 4, 0.55f);
        const auto body = glm::mix(view.Distance, view.Foreground, range.Nearness);
        const float top = *std::ranges::min_element(crest);

        const auto hazed = [&](vec3 color, vec2 point) {
            // Mist thickens downwards, to about 0.9 at the foot. It is strongest on the farthest
            // range, and the near shore has none.
            const float mist = glm::smoothstep(top, foot + 0.25f * (foot - top), point.y) * (1 - range.Nearness);
            return glm::mix(glm::mix(color, view.Horizon, 0.75f * mist), Sunlight, 0.55f * GlowAt(point, 0.13f));
        };
        const auto woods = [&](vec2 point) { return hazed(body, point); };
        const auto rock = [&](vec2 point) {
            // Faces are lit by the slope of the crest above them, which wanders as it goes down.
            const float depth = point.y - crestAt(point.x);
            const float gully = gullies(point / Size);
            // The shift grows with depth: a gully of 0.5 moves the lookup 21 pixels at a depth of
            // 100.
            const float x = point.x + gully * (6 + 0.36f * depth);
            const float reach = 5 + 0.1f * depth;
            // Rows count downwards, so a positive difference means that the crest falls to the
            // right. Such a face is lit when the sun stands in the right half, and the sign flips
            // when it stands in the left.
            const float slope = (crestAt(x + reach) - crestAt(x - reach)) / reach * (view.Sun.x > 0.5f ? 1.0f : -1.0f);
            const float lit = glm::smoothstep(-0.15f, 0.15f, slope);
            // The snow line lies 261 pixels above the foot, and the gullies move it up and down so
            // that it does not run level.
            const float snow = glm::smoothstep(0.0f, 8.0f, foot - 0.29f * Size.y - point.y + 55 * gully);
            const auto stone = glm::mix(body, view.Horizon, 0.24f * lit);
            return hazed(glm::mix(stone, glm::mix(glm::mix(body, vec3(1), 0.45f), Sunlight, lit), snow), point);
        };

        const Shape land{{0, top}, {Size.x, foot}, [&](vec2 point) { return crestAt(point.x) - point.y; }};
        // The two lambdas differ in type, so one is converted to give both branches a common type.
        // `bake::` is needed because `Paint` alone names the member function here.
        picture.Fill(land, range.TreeHeight > 0 ? bake::Paint(woods) : rock, {.Softness = 2});
        if (range.TreeHeight > 0)
            PlantFirs(range, crest, foot, woods);
    }

    void PlantFirs(const Range& range, const std::vector<float>& crest, float foot, const bake::Paint& paint) {
        const float tallest = range.TreeHeight * Size.y;
        const float sinking = 3 + 0.03f * tallest;  // So that no light shows under the lowest branches.
        // For the near shore, `tallest` is 306 pixels and the steps are roughly 24 to 80. The
        // bound on `x` also keeps the crest lookup in range.
        for (float x = 0; x < Size.x; x += tallest * dice.Between(0.08f, 0.26f)) {
            const vec2 root{x, crest[static_cast<std::size_t>(x)] + sinking};
            // Trees dwindle towards the water, which keeps the middle of the view open.
            const float vigour = glm::min((foot - root.y) / (0.35f * tallest), 1.0f);
            // On the near shore this leaves out trees rooted less than about 27 pixels above the
            // foot, and full vigour comes at 107.
            if (vigour > 0.25f)
                picture.Fill(Fir(root, tallest * vigour * dice.Between(0.6f, 1.15f)), paint, {.Softness = 1.5f});
        }
    }

    Shape Fir(vec2 root, float height) {
        const int tiers = 3 + static_cast<int>(height / 24);
        // The outline is one loop. It runs from the top down the right side, is reversed so that
        // it ends at the top again, and then goes on down the left side. The top is therefore
        // stored only once.
        std::vector<vec2> outline{root - vec2(0, height)};
        for (const float side : {1.0f, -1.0f}) {
            for (int tier = 1; tier <= tiers; ++tier) {
                const float down = static_cast<float>(tier) / static_cast<float>(tiers);
                const vec2 tip{side * height * (0.015f + 0.17f * down) * dice.Between(0.8f, 1.15f),
                               height * (0.92f * down - 1 + dice.Spread(0.012f))};
                outline.push_back(root + tip);
                // The notch between two tiers, pulled in to 0.45 of the branch's width. Under the
                // last tier it goes in to 0.1, close to the trunk.
                outline.push_back(root + vec2(tip.x * (tier < tiers ? 0.45f : 0.1f), tip.y - 0.012f * height));
            }
            outline.push_back(root + vec2(side * 0.018f, 0.1f) * height);
            std::ranges::reverse(outline);
        }
        return Polygon(std::move(outline));
    }

    void PaintLake() {
        const auto ripples = Noise({14, 150}, 2);
        const Shape water{{0, shore}, Size, [&](vec2 point) { return shore - point.y; }};
        picture.Fill(water, [&](vec2 point) {
            const float out = (point.y - shore) / (Size.y - shore);
            // The root packs the ripples closely at the far shore and stretches them towards the
            // viewer. `abs` keeps it defined for a point slightly above the shoreline.
            const float ripple = ripples({point.x / Size.x, 0.45f * std::sqrt(std::abs(out))});
            // A point 100 pixels below the shoreline reads about 127 above it. The row stays above
            // the shoreline, so water is not mirrored in water.
            const vec2 mirrored{point.x + 14 * out * ripple, shore - 2 - (point.y - shore) * (1.25f + 0.1f * ripple)};
            const auto color = glm::mix(picture.ColorAt(mirrored), view.Zenith, 0.12f + 0.25f * out);
            // The glitter under the sun widens from a falloff of 60 pixels at the far shore to 170
            // at the bottom.
            const float sunPath = std::exp(-std::abs(point.x - sun.x) / (60 + 110 * out));
            return glm::mix(color, Sunlight, (0.12f + 0.75f * sunPath) * glm::smoothstep(0.1f, 0.8f, ripple));
        });
    }

    // Declared before the members that are initialised from it. The painter keeps only a
    // reference, so the landscape must outlive it.
    const Landscape& view;
    const vec2 sun;
    const float shore;
    Dice dice;
    std::uint32_t noiseCount = 0;
    Picture picture{Size};
};

}  // namespace

Picture PaintLandscape(const Landscape& landscape) {
    return LandscapePainter(landscape).Paint();
}

}  // namespace quarne::bake
