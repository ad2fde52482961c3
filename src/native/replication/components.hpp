#pragma once

#include "native/zelto_network.h"

#include <cstdint>

namespace quarne::native {

/// Raises `InvalidData` for an operation that no store could apply.
void Validate(const NativeReplicationOperation& operation);

/// Writes the operation's components into the entity, and returns the mask of those that changed.
std::uint32_t ApplyComponents(const NativeReplicationOperation& operation, NativeReplicatedEntity& entity);

}  // namespace quarne::native
