#pragma once

#include "session/native/native_records.hpp"

#include <glm/vec3.hpp>

/// Between the world's metres and degrees and the whole numbers of the wire and of the network library.
namespace quarne::session {

namespace ReplicationSpace {

inline constexpr float MillimetersPerMeter = 1000;
inline constexpr float MillidegreesPerDegree = 1000;

inline glm::vec3 ToMeters(std::int64_t x, std::int64_t y, std::int64_t z) {
    return {static_cast<float>(x) / MillimetersPerMeter, static_cast<float>(y) / MillimetersPerMeter,
            static_cast<float>(z) / MillimetersPerMeter};
}

/// These two take any record with a world pose: a snapshot, a render transform or a correction.
glm::vec3 DecodePosition(const auto& record) {
    return ToMeters(record.WorldXMillimeters, record.WorldYMillimeters, record.WorldZMillimeters);
}

float DecodeYawDegrees(const auto& record) {
    return static_cast<float>(record.YawMillidegrees) / MillidegreesPerDegree;
}

}  // namespace ReplicationSpace

/// For the wire: halves round away from zero, and a value that is not finite or does not fit raises.
std::int16_t QuantizeYawMilliradians(float yawRadians);
std::int32_t QuantizeMillimeters(float meters);

/// A server's yaw as millidegrees from 0 to below a full turn.
std::uint32_t MilliradiansToMillidegrees(std::int16_t yawMilliradians);

/// For reconciliation: halves round to even, and the yaw may reach a full turn.
NativePose ToNativePose(glm::vec3 position, float yawDegrees);
/// A frame's seconds as a length of step that the kernel takes.
std::uint32_t ToStepMillis(float seconds);

}  // namespace quarne::session
