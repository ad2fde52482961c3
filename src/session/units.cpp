/*
 * Converts the game's floating-point units to the integer units of the protocol and the native
 * library. Yaw for the protocol is signed milliradians within half a turn; native poses use
 * millidegrees counted up from zero.
 */
#include "session/units.hpp"

#include "base/rounding.hpp"
#include "session/native/native_udp_transport.hpp"

#include <algorithm>
#include <numbers>

namespace quarne::session {
namespace {

constexpr float Milli = 1000;
constexpr float FullTurnDegrees = 360;
constexpr float DegreesPerRadian = 57.29578F;
// Pi itself rounds from 3141.59 to 3142, so half a turn still fits in either direction.
constexpr int HalfTurnMilliradians = 3142;

std::uint32_t ToMillidegrees(float degrees) {
    // Rounding down makes negative angles wrap upwards: -90 gives -90 + 360 = 270, or 270000
    // millidegrees.
    const float wrapped = degrees - FullTurnDegrees * std::floor(degrees / FullTurnDegrees);
    return base::RoundHalfToEven<std::uint32_t>(std::clamp(wrapped, 0.0F, FullTurnDegrees) * Milli);
}

std::int64_t ToMillimeters(double meters) {
    return base::RoundHalfToEven<std::int64_t>(meters * Milli);
}

}  // namespace

std::int16_t QuantizeYawMilliradians(float yawRadians) {
    using std::numbers::pi;
    if (!std::isfinite(yawRadians))
        throw base::ArgumentOutOfRange("yawRadians");
    double yaw = std::fmod(static_cast<double>(yawRadians), 2 * pi);
    // An angle past half a turn goes the other way round: 4.0 becomes 4.0 - 6.2832 = -2.2832,
    // which gives -2283.
    if (std::abs(yaw) > pi)
        yaw -= std::copysign(2 * pi, yaw);

    const auto milliradians = base::RoundHalfAwayFromZero<std::int16_t>(yaw * Milli);
    if (std::abs(milliradians) > HalfTurnMilliradians)
        throw base::ArgumentOutOfRange("yawRadians", "Normalized yaw is outside the protocol range.");
    return milliradians;
}

std::int32_t QuantizeMillimeters(float meters) {
    if (!std::isfinite(meters))
        throw base::ArgumentOutOfRange("meters");
    // Halves go away from zero here, so 0.0625 m gives 63, while a native pose rounds to even and
    // gets 62.
    return base::RoundHalfAwayFromZero<std::int32_t>(static_cast<double>(meters) * Milli);
}

std::uint32_t MilliradiansToMillidegrees(std::int16_t yawMilliradians) {
    return ToMillidegrees(static_cast<float>(yawMilliradians) / Milli * DegreesPerRadian) % FullTurnMillidegrees;
}

NativePose ToNativePose(glm::vec3 position, float yawDegrees) {
    return {ToMillimeters(position.x), ToMillimeters(position.y), ToMillimeters(position.z),
            ToMillidegrees(yawDegrees)};
}

std::uint32_t ToStepMillis(float seconds) {
    // The limits are applied before rounding, so a negative or very long step is brought into
    // range first.
    return base::RoundHalfToEven<std::uint32_t>(std::clamp<float>(seconds * Milli, MinStepMillis, MaxStepMillis));
}

}  // namespace quarne::session
