/*
 * Models a water wave as a sine running along a direction, with Create limiting its values and
 * HeightAt evaluating it.
 */
#include "terrain/water/water_definition.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarne::terrain {
namespace {

constexpr float ShortestWavelength = 0.01f;
/// A squared direction or a wavelength up to this counts as none.
constexpr float Negligible = 0.0001f;

}  // namespace

WaterWave WaterWave::Create(engine::Vec2 direction, float amplitude, float wavelength, float speed) {
    return {.Direction = WaterWave{.Direction = direction}.UnitDirection(),
            .Amplitude = std::max(amplitude, 0.0f),
            .Wavelength = std::max(wavelength, ShortestWavelength),
            .Speed = speed};
}

engine::Vec2 WaterWave::UnitDirection() const {
    // The squared length is compared, so directions up to 0.01 long fall back to +X instead of
    // being divided by almost nothing.
    return engine::LengthSquared(Direction) > Negligible ? glm::normalize(Direction) : engine::Vec2(1, 0);
}

float WaterWave::HeightAt(engine::Vec2 place, double time) const {
    if (Amplitude <= 0 || Wavelength <= Negligible)
        return 0;
    // Doubles keep the phase precise far from the origin and after a long time. At time 0, 4.5 m
    // along a wave of length 18 is a quarter turn, which gives the full amplitude.
    const double along = glm::dot(glm::dvec2(place), glm::dvec2(UnitDirection()));
    return Amplitude * static_cast<float>(std::sin(Speed * time + 2 * std::numbers::pi / Wavelength * along));
}

}  // namespace quarne::terrain
