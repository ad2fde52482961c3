/*
 * Merges one replication operation into the stored entity and finds out which components really
 * changed. `Validate` has to pass first, because the merge relies on its limit for the status
 * count. Each component present in the payload is compared byte by byte, written if it differs,
 * and reported in the returned mask.
 */
#include "native/replication/components.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "native/replication/quantization.hpp"

#include <cstring>
#include <type_traits>

namespace quarne::native {
namespace {

/// True when that changed the field.
template <class T>
bool Assign(T& field, const T& value) {
    // This also keeps out floating-point fields, where equal values such as 0 and -0 can have
    // different bytes.
    static_assert(std::has_unique_object_representations_v<T>, "Padding would spoil the comparison.");
    if (std::memcmp(&field, &value, sizeof(T)) == 0)
        return false;
    std::memcpy(&field, &value, sizeof(T));
    return true;
}

bool AssignStatuses(NativeReplicatedEntity& entity, const NativeReplicationOperation& operation) {
    // Slots past the count are zeroed, so that leftovers in the operation's unused slots do not
    // look like a change.
    NativeReplicationStatus statuses[ZELTO_NET_MAX_STATUSES]{};
    std::copy_n(operation.Statuses, operation.StatusCount, statuses);
    // Kept in a variable so that both assignments run; joined directly by `||`, the second would
    // be skipped once the first reported a change.
    const bool otherCount = Assign(entity.StatusCount, operation.StatusCount);
    return Assign(entity.Statuses, statuses) || otherCount;
}

}  // namespace

void Validate(const NativeReplicationOperation& operation) {
    if (operation.EntityId == 0)
        throw base::InvalidData("A replication operation names entity 0.");
    if (operation.OpKind > ZELTO_NET_OP_DELTA)
        throw base::InvalidData(base::Format("Unknown replication operation {0}.", operation.OpKind));
    // `AssignStatuses` copies this many records into an array of exactly the maximum size, so a
    // larger count would write past its end.
    if (operation.StatusCount > ZELTO_NET_MAX_STATUSES)
        throw base::InvalidData(base::Format("Entity {0} has too many statuses.", operation.EntityId));
}

std::uint32_t ApplyComponents(const NativeReplicationOperation& operation, NativeReplicatedEntity& entity) {
    std::uint32_t changed = 0;
    // Handles one component: an absent one leaves its field and flags alone. `assign` is called
    // before `otherFlags` is looked at, so the field is written even when the flags alone would
    // count as a change.
    const auto apply = [&](std::uint32_t component, std::uint32_t valueBit, auto assign) {
        if ((operation.PayloadFlags & component) == 0)
            return;
        // The component's bit stays once it is set, while the value bit follows the latest
        // payload. Health sent without a value therefore drops that bit and counts as changed even
        // if its bytes are equal. A first component of all zeros counts too, as its bit is new.
        const auto flags = (entity.Flags & ~valueBit) | (operation.PayloadFlags & (component | valueBit));
        const bool otherFlags = Assign(entity.Flags, flags);
        if (assign() || otherFlags)
            changed |= component;
    };
    apply(ZELTO_NET_HAS_TRANSFORM, 0, [&] { return Assign(entity.Transform, operation.Transform); });
    apply(ZELTO_NET_HAS_HEALTH, ZELTO_NET_HAS_HEALTH_VALUE, [&] { return Assign(entity.Health, operation.Health); });
    apply(ZELTO_NET_HAS_STAMINA, ZELTO_NET_HAS_STAMINA_VALUE,
          [&] { return Assign(entity.Stamina, operation.Stamina); });
    apply(ZELTO_NET_HAS_LIFE_STATE, 0, [&] {
        const bool otherKind = Assign(entity.LifeStateKind, operation.LifeStateKind);
        return Assign(entity.LifeStateTicks, operation.LifeStateTicks) || otherKind;
    });
    apply(ZELTO_NET_HAS_STATUSES, 0, [&] { return AssignStatuses(entity, operation); });
    apply(ZELTO_NET_HAS_KIND, 0, [&] { return Assign(entity.Kind, operation.Kind); });
    apply(ZELTO_NET_HAS_MOVEMENT_MODE, 0, [&] { return Assign(entity.MovementMode, operation.MovementMode); });

    // Position and yaw are derived from the quantized transform, so they are worked out again only
    // when it changed.
    if ((changed & ZELTO_NET_HAS_TRANSFORM) != 0) {
        SetPosition(entity, WorldPositionOf(entity.Transform));
        entity.YawMillidegrees = YawMillidegreesOf(entity.Transform.Yaw);
    }
    return changed;
}

}  // namespace quarne::native
