// Callers are built against these sizes and offsets: changing one takes a new ABI version.

#include "native/zelto_network.h"

#include <bit>

// The structs cross the interface as plain memory, so the byte order of their numbers is as much a
// part of the layout as the offsets.
static_assert(std::endian::native == std::endian::little);

// A size alone shows that a field was added or widened, but not that two of equal size were
// swapped or that a small one slipped into padding. Keep the order of the fields by hand where no
// offset is checked.
static_assert(sizeof(NativeConfig) == 20);
static_assert(sizeof(NativeLifecycleConfig) == 12);
static_assert(sizeof(NativeMessageOptions) == 24 && offsetof(NativeMessageOptions, Priority) == 4 &&
              offsetof(NativeMessageOptions, RequestId) == 8);
static_assert(sizeof(NativeTransportState) == 40 && offsetof(NativeTransportState, AckBits) == 16);
static_assert(sizeof(NativeLifecycleState) == 56 && offsetof(NativeLifecycleState, FailureGeneration) == 24 &&
              offsetof(NativeLifecycleState, FailureReason) == 48);
// The offsets are spread through the struct so that changes which cancel out still show: dropping
// eight bytes before `TxQueueDepth` and adding eight at the end keeps the size at 368, but moves
// that field from 200 to 192.
static_assert(sizeof(NativeStats) == 368 && offsetof(NativeStats, TxQueueDepth) == 200 &&
              offsetof(NativeStats, MovementSoftCorrections) == 240 &&
              offsetof(NativeStats, ClientEventQueueCapacity) == 256 &&
              offsetof(NativeStats, MovementInputHistoryOverflows) == 280 &&
              offsetof(NativeStats, MovementCommitAgeMillis) == 344);
static_assert(sizeof(NativeClientEvent) == 32 && offsetof(NativeClientEvent, SubjectId) == 8);
// An offset near the end vouches for what lies before it: only the last four of the 40 bytes start
// at or after 36.
static_assert(sizeof(NativeRevisionGateInfo) == 40 && offsetof(NativeRevisionGateInfo, LastMismatchFlags) == 36);

// Items are passed as arrays, so the size is also the step from one to the next: the item at index
// 2 starts at byte 96.
static_assert(sizeof(NativeInventoryItem) == 48 && offsetof(NativeInventoryItem, InstanceId) == 8 &&
              offsetof(NativeInventoryItem, Binding) == 40);
static_assert(sizeof(NativeInventoryPageHeader) == 32 && offsetof(NativeInventoryPageHeader, PageSize) == 28);
static_assert(sizeof(NativeInventoryState) == 32 && offsetof(NativeInventoryState, Valid) == 26);
static_assert(sizeof(InventoryPendingState) == 48 && offsetof(InventoryPendingState, OldestFromSlot) == 24 &&
              offsetof(InventoryPendingState, AcceptedOrAdvanced) == 32);

static_assert(sizeof(NativeReplicationTransform) == 20 && offsetof(NativeReplicationTransform, Yaw) == 18);
static_assert(sizeof(NativeReplicationStatus) == 16 && offsetof(NativeReplicationStatus, ExpiresInTicks) == 12);
// From `Statuses` at 72 to the end at 200 are 128 bytes, room for eight `NativeReplicationStatus`
// of 16. The entity below leaves the same room, from 104 to 232, so a change to the size of a
// status touches all three lines.
static_assert(sizeof(NativeReplicationOperation) == 200 && offsetof(NativeReplicationOperation, Transform) == 28 &&
              offsetof(NativeReplicationOperation, StatusCount) == 64 &&
              offsetof(NativeReplicationOperation, Statuses) == 72);
static_assert(sizeof(NativeReplicatedEntity) == 232 && offsetof(NativeReplicatedEntity, WorldXMillimeters) == 48 &&
              offsetof(NativeReplicatedEntity, Health) == 80 && offsetof(NativeReplicatedEntity, Statuses) == 104);
static_assert(sizeof(NativeReplicationRenderTransform) == 48 &&
              offsetof(NativeReplicationRenderTransform, Flags) == 44);
static_assert(sizeof(NativeReplicationInterpolationState) == 40 &&
              offsetof(NativeReplicationInterpolationState, MaxExtrapolationMillis) == 32);

// No assertion can see a unit. The yaw is named in millidegrees here but in milliradians in the
// commit and the prepared input: a quarter turn is 90000 in one and about 1571 in the other.
static_assert(sizeof(NativeLocalMovementRebase) == 48 && offsetof(NativeLocalMovementRebase, YawMillidegrees) == 40);
static_assert(sizeof(NativeLocalMovementCommit) == 96 && offsetof(NativeLocalMovementCommit, WorldXMillimeters) == 32 &&
              offsetof(NativeLocalMovementCommit, Grounded) == 68 &&
              offsetof(NativeLocalMovementCommit, YawMilliradians) == 72 &&
              offsetof(NativeLocalMovementCommit, GroundYMillimeters) == 80);
static_assert(sizeof(NativePreparedMovementInput) == 48 &&
              offsetof(NativePreparedMovementInput, RedundantSequence) == 24 &&
              offsetof(NativePreparedMovementInput, RedundantYawMilliradians) == 44);
static_assert(sizeof(NativeLocalMovementPresentation) == 40 &&
              offsetof(NativeLocalMovementPresentation, DeltaMillis) == 36);
static_assert(sizeof(LocalMovementCorrection) == 64 && offsetof(LocalMovementCorrection, Mode) == 48 &&
              offsetof(LocalMovementCorrection, Grounded) == 60);
static_assert(sizeof(NativeMovementKernelInput) == 24 && offsetof(NativeMovementKernelInput, Forward) == 12 &&
              offsetof(NativeMovementKernelInput, DeltaMillis) == 20);
static_assert(sizeof(MovementKernelOutput) == 28 && offsetof(MovementKernelOutput, Grounded) == 24);
// With only the size checked, swapping two equally large fields would still compile and give
// callers each value in the other's place.
static_assert(sizeof(NativeMovementDirection) == 8);
