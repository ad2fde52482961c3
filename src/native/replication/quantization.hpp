/*
 * Turns the cell, local offset and yaw steps of a replicated transform into world units.
 */
#pragma once

#include "native/units.hpp"
#include "native/zelto_network.h"

namespace quarne::native {

inline constexpr std::int64_t CellMillimeters = 32'000;
/// A replicated yaw is a 16-bit share of this.
inline constexpr std::uint32_t FullTurnSteps = 65'536;

// The local part counts upwards from the cell's lower edge: cell -1 with local 31,000 lies at
// -1,000.
inline Vector WorldPositionOf(const NativeReplicationTransform& transform) {
    return {transform.CellX * CellMillimeters + transform.LocalX, transform.CellY * CellMillimeters + transform.LocalY,
            transform.CellZ * CellMillimeters + transform.LocalZ};
}

// Multiplies in 64 bits before dividing, and rounds down, so even step 65,535 stays below a full
// turn.
inline std::uint32_t YawMillidegreesOf(std::uint16_t steps) {
    return static_cast<std::uint32_t>(std::uint64_t{steps} * FullTurnMillidegrees / FullTurnSteps);
}

}  // namespace quarne::native
