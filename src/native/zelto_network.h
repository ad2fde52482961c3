/// The whole interface of libzelto_network.so, in plain C. docs/network-library.md describes its behaviour.
///
/// Every entry point but the three version queries returns a status. A handle of 0 means none; a stale handle or a
/// missing pointer is a status, never a crash. Buffers are the caller's, and none is kept past a call. Text goes in as
/// UTF-8 with its length in bytes. Text comes out without a terminator, and its length is always reported, so a caller
/// may first ask with a capacity of 0. Reserved fields are 0.
#ifndef ZELTO_NETWORK_H
#define ZELTO_NETWORK_H

#include <stddef.h>
#include <stdint.h>

#define ZELTO_NET_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum { ZELTO_NET_ABI_VERSION = 34 };

enum {
    ZELTO_NET_OK = 0,
    ZELTO_NET_NO_DATA = 1,  ///< Nothing to poll.
    ZELTO_NET_DROPPED = 2,  ///< The queue refused a message. Not an error.
    ZELTO_NET_INVALID_ARGUMENT = -1,
    ZELTO_NET_NOT_FOUND = -2,
    ZELTO_NET_INVALID_HANDLE = -3,
    ZELTO_NET_PROTOCOL = -4,  ///< The input was rejected.
    ZELTO_NET_BUFFER_TOO_SMALL = -5,
    ZELTO_NET_IO = -6,
    ZELTO_NET_INVALID_STATE = -7,
    ZELTO_NET_INTERNAL = -8,
};

ZELTO_NET_API uint32_t zelto_net_abi_version(void);
ZELTO_NET_API uint16_t zelto_net_protocol_version(void);
ZELTO_NET_API uint32_t zelto_net_max_datagram_bytes(void);
ZELTO_NET_API int32_t zelto_net_schema_sha256(char* buffer, size_t capacity, size_t* length);

// The client handle. It owns one connection and everything mirrored from it, and serves one thread at a time.

typedef struct NativeConfig {
    uint32_t TxCapacity;         ///< Messages waiting to be sent or acknowledged.
    uint32_t RxCapacity;         ///< Datagrams waiting to be polled.
    uint32_t WorkerSleepMicros;  ///< The pause between two bursts of sending.
    uint32_t TxBurst;
    uint32_t RxBurst;
} NativeConfig;

ZELTO_NET_API int32_t zelto_net_default_config(NativeConfig* config);
ZELTO_NET_API int32_t zelto_net_create(uint64_t* handle);
ZELTO_NET_API int32_t zelto_net_create_with_config(const NativeConfig* config, uint64_t* handle);
ZELTO_NET_API int32_t zelto_net_destroy(uint64_t handle);
/// Why the handle's latest failing call failed.
ZELTO_NET_API int32_t zelto_net_last_error(uint64_t handle, char* buffer, size_t capacity, size_t* length);

// Transport.

enum {
    ZELTO_NET_PRIORITY_CRITICAL = 0,
    ZELTO_NET_PRIORITY_RELIABLE = 1,
    ZELTO_NET_PRIORITY_REALTIME = 2,
    ZELTO_NET_PRIORITY_BACKGROUND = 3,
};

/// The session's state follows the messages that the caller queues and polls.
enum {
    ZELTO_NET_STATE_CREATED = 0,
    ZELTO_NET_STATE_ENDPOINT_CONNECTED = 1,
    ZELTO_NET_STATE_AUTHENTICATING = 2,
    ZELTO_NET_STATE_AUTHENTICATED = 3,
    ZELTO_NET_STATE_ZONE_CONNECTING = 4,
    ZELTO_NET_STATE_ZONE_CONNECTED = 5,
    ZELTO_NET_STATE_CHARACTER_ACTIVATING = 6,
    ZELTO_NET_STATE_CHARACTER_ACTIVE = 7,
    ZELTO_NET_STATE_CHARACTER_RELEASING = 8,
};

typedef struct NativeMessageOptions {
    uint16_t Kind;
    uint8_t DeliveryClass;
    uint8_t ChannelId;
    uint8_t Priority;
    uint8_t Reserved0;
    uint8_t Reserved1;
    uint8_t Reserved2;
    uint64_t RequestId;
    uint64_t CoalesceKey;
} NativeMessageOptions;

typedef struct NativeTransportState {
    uint64_t SessionEpoch;
    uint32_t AckSeq;
    uint64_t AckBits;
    uint64_t SrttMicros;
    uint64_t RtoMicros;
} NativeTransportState;

typedef struct NativeLifecycleConfig {
    uint32_t HeartbeatIntervalMillis;
    uint32_t SilenceTimeoutMillis;
    uint32_t ProbeGraceMillis;
} NativeLifecycleConfig;

enum { ZELTO_NET_FAILURE_NONE = 0, ZELTO_NET_FAILURE_ZONE_SILENCE_PROBE_TIMEOUT = 1 };

typedef struct NativeLifecycleState {
    uint64_t LastInboundAgeMillis;
    uint64_t NextHeartbeatInMillis;
    uint64_t ProbeRequestId;
    uint64_t FailureGeneration;  ///< 0 until this connection fails; then a number that the handle never gave before.
    uint64_t HeartbeatsSent;
    uint64_t ProbesSent;
    uint32_t FailureReason;
    uint32_t ProbePending;
} NativeLifecycleState;

typedef struct NativeStats {
    uint64_t Generation;  ///< Counts the connections of this handle.
    uint64_t BytesSent;
    uint64_t BytesReceived;
    uint64_t DatagramsSent;
    uint64_t DatagramsReceived;
    uint64_t MalformedDatagrams;
    uint64_t TxEnqueued;
    uint64_t TxCoalesced;
    uint64_t TxDropped;
    uint64_t TxQueueFull;
    uint64_t RxEnqueued;
    uint64_t RxDropped;
    uint64_t RxRejected;
    uint64_t RxDuplicates;
    uint64_t RxTooOld;
    uint64_t RxWrongSession;
    uint64_t TransportAcked;
    uint64_t RttSamples;
    uint64_t SrttMicros;
    uint64_t RtoMicros;
    uint64_t ReliableRetransmits;
    uint64_t ReliableFastRetransmits;
    uint64_t ReliableExpired;
    uint64_t PacingDeferred;
    uint64_t ClientEventsDropped;
    uint32_t TxQueueDepth;
    uint32_t RxQueueDepth;
    uint32_t ReliableInflight;
    uint32_t OrderedRxBuffered;
    uint32_t CongestionLevel;
    uint32_t Connected;
    uint32_t ClientEventQueueDepth;
    uint32_t ReplicatedEntityCount;
    uint32_t LocalInputHistoryDepth;
    uint32_t InventoryPendingCount;
    uint64_t MovementSoftCorrections;
    uint64_t MovementHardSnaps;
    uint32_t ClientEventQueueCapacity;
    uint32_t ReplicatedEntityCapacity;
    uint32_t ReplicationHistoryCount;
    uint32_t ReplicationHistoryCapacity;
    uint32_t InventoryItemCount;
    uint32_t InventoryItemCapacity;
    uint64_t MovementInputHistoryOverflows;
    uint64_t MovementResyncs;
    uint64_t MovementResyncCompletions;
    uint64_t MovementCommitTimeouts;
    uint64_t MovementReplayBudgetExhaustions;
    uint64_t MovementStaleCommits;
    uint64_t MovementEpochMismatches;
    uint64_t MovementReplaySteps;
    uint32_t MovementCommitAgeMillis;
    uint32_t MovementErrorMaxMillimeters;
    uint32_t MovementErrorP50Millimeters;
    uint32_t MovementErrorP95Millimeters;
    uint32_t MovementErrorP99Millimeters;
    uint32_t MovementResyncPending;
} NativeStats;

/// Starts a new connection, forgetting the last one. An IPv6 host may be in square brackets.
ZELTO_NET_API int32_t zelto_net_connect(uint64_t handle, const char* host, size_t hostLength, uint16_t port);
ZELTO_NET_API int32_t zelto_net_queue_message(uint64_t handle, const NativeMessageOptions* options,
                                              const uint8_t* payload, size_t payloadLength);
/// These two queue the message of a datagram that the caller framed; the library numbers it afresh.
ZELTO_NET_API int32_t zelto_net_send(uint64_t handle, const uint8_t* datagram, size_t length);
ZELTO_NET_API int32_t zelto_net_enqueue(uint64_t handle, const uint8_t* datagram, size_t length, uint8_t priority,
                                        uint64_t coalesceKey);
/// Takes one whole received datagram, header included.
ZELTO_NET_API int32_t zelto_net_poll(uint64_t handle, uint8_t* buffer, size_t capacity, size_t* length);
ZELTO_NET_API int32_t zelto_net_get_client_state(uint64_t handle, uint32_t* state);
ZELTO_NET_API int32_t zelto_net_set_session_epoch(uint64_t handle, uint64_t epoch);
ZELTO_NET_API int32_t zelto_net_get_transport_state(uint64_t handle, NativeTransportState* state);
ZELTO_NET_API int32_t zelto_net_set_lifecycle_config(uint64_t handle, const NativeLifecycleConfig* config);
ZELTO_NET_API int32_t zelto_net_get_lifecycle_state(uint64_t handle, NativeLifecycleState* state);
ZELTO_NET_API int32_t zelto_net_get_stats(uint64_t handle, NativeStats* stats);

// Client events. In a mask, kind k is bit k - 1.

enum {
    ZELTO_NET_EVENT_SESSION_CHANGED = 1,        ///< Value0: the new state. Value1: the one before.
    ZELTO_NET_EVENT_ENTITY_ENTERED = 2,         ///< SubjectId: the entity.
    ZELTO_NET_EVENT_ENTITY_CHANGED = 3,         ///< SubjectId: the entity. Flags: the components that changed.
    ZELTO_NET_EVENT_ENTITY_LEFT = 4,            ///< SubjectId: the entity.
    ZELTO_NET_EVENT_INVENTORY_REFRESHED = 5,    ///< SubjectId: the character. Value0: the revision.
    ZELTO_NET_EVENT_INVENTORY_INVALIDATED = 6,  ///< SubjectId: the character. Value0: the revision.
    ZELTO_NET_EVENT_DISCONNECTED = 7,           ///< Flags: the failure's reason. Value0: its generation.
    /// Flags: the mismatches. Then the content revision, world revision and map package version that are required.
    ZELTO_NET_EVENT_UPDATE_REQUIRED = 8,
};

typedef struct NativeClientEvent {
    uint32_t EventKind;
    uint32_t Flags;
    uint64_t SubjectId;
    uint64_t Value0;
    uint64_t Value1;
} NativeClientEvent;

ZELTO_NET_API int32_t zelto_net_client_poll_event(uint64_t handle, NativeClientEvent* event);
/// Events of other kinds stay queued.
ZELTO_NET_API int32_t zelto_net_client_poll_event_matching(uint64_t handle, uint64_t mask, NativeClientEvent* event);

// The revision gate: what is installed, to be compared with what the zone requires. A 0 or an empty text is skipped.

enum {
    ZELTO_NET_MISMATCH_CONTENT = 1,
    ZELTO_NET_MISMATCH_WORLD = 2,
    ZELTO_NET_MISMATCH_MAP_VERSION = 4,
    ZELTO_NET_MISMATCH_MAP_CHECKSUM = 8,
};

typedef struct NativeRevisionGateInfo {
    uint64_t ContentRevision;
    uint64_t WorldRevision;
    uint32_t MapPackageVersion;
    uint32_t Reserved0;
    uint32_t ContentChecksumBytes;
    uint32_t WorldChecksumBytes;
    uint32_t MapChecksumBytes;
    uint32_t LastMismatchFlags;
} NativeRevisionGateInfo;

ZELTO_NET_API int32_t zelto_net_set_content_revision_gate(uint64_t handle, uint64_t contentRevision,
                                                          const char* checksum, size_t checksumLength);
ZELTO_NET_API int32_t zelto_net_set_map_revision_gate(uint64_t handle, uint64_t worldRevision,
                                                      const char* worldChecksum, size_t worldChecksumLength,
                                                      uint16_t mapPackageVersion, const char* mapChecksum,
                                                      size_t mapChecksumLength);
ZELTO_NET_API int32_t zelto_net_get_revision_gate(uint64_t handle, NativeRevisionGateInfo* info);

// The inventory mirror.

enum { ZELTO_NET_INVENTORY_MOVE = 1, ZELTO_NET_INVENTORY_SPLIT = 2 };

typedef struct NativeInventoryItem {
    uint16_t Slot;
    uint16_t Reserved0;
    uint32_t Quantity;
    uint64_t InstanceId;
    uint64_t DefinitionId;
    uint32_t MaxStack;
    uint32_t WeightGrams;
    uint32_t DurabilityCurrent;
    uint32_t DurabilityMaximum;
    uint8_t Binding;
    uint8_t Kind;
    uint16_t Reserved1;
} NativeInventoryItem;

typedef struct NativeInventoryPageHeader {
    uint64_t CharacterId;
    uint64_t Revision;
    uint64_t ContentRevision;
    uint16_t SlotsTotal;
    uint16_t Offset;
    uint16_t PageSize;
    uint16_t Reserved0;
} NativeInventoryPageHeader;

typedef struct NativeInventoryState {
    uint64_t CharacterId;
    uint64_t Revision;
    uint64_t ContentRevision;
    uint16_t SlotsTotal;
    uint16_t Valid;
    uint32_t CachedItems;
} NativeInventoryState;

typedef struct InventoryPendingState {
    uint32_t PendingCount;
    uint32_t OldestKind;
    uint64_t OldestRequestId;
    uint64_t OldestExpectedRevision;
    uint16_t OldestFromSlot;
    uint16_t OldestToSlot;
    uint32_t OldestQuantity;
    uint64_t AcceptedOrAdvanced;
    uint64_t Rejected;
} InventoryPendingState;

ZELTO_NET_API int32_t zelto_net_inventory_clear(uint64_t handle);
ZELTO_NET_API int32_t zelto_net_inventory_apply_page(uint64_t handle, const NativeInventoryPageHeader* header,
                                                     const NativeInventoryItem* items, size_t count);
ZELTO_NET_API int32_t zelto_net_inventory_note_changed(uint64_t handle, uint64_t characterId, uint64_t revision);
ZELTO_NET_API int32_t zelto_net_inventory_get_state(uint64_t handle, NativeInventoryState* state);
ZELTO_NET_API int32_t zelto_net_inventory_get_item(uint64_t handle, uint16_t slot, NativeInventoryItem* item);
ZELTO_NET_API int32_t zelto_net_inventory_copy_items(uint64_t handle, uint16_t offset, uint16_t slotCount,
                                                     NativeInventoryItem* items, size_t capacity, size_t* count);
ZELTO_NET_API int32_t zelto_net_inventory_note_command(uint64_t handle, uint64_t requestId, uint64_t expectedRevision,
                                                       uint32_t kind, uint16_t fromSlot, uint16_t toSlot,
                                                       uint32_t quantity);
ZELTO_NET_API int32_t zelto_net_inventory_note_rejected(uint64_t handle, uint64_t requestId);
ZELTO_NET_API int32_t zelto_net_inventory_get_pending_state(uint64_t handle, InventoryPendingState* state);

// The store of replicated entities.

enum { ZELTO_NET_MAX_STATUSES = 8 };
enum { ZELTO_NET_OP_LEAVE = 0, ZELTO_NET_OP_ENTER = 1, ZELTO_NET_OP_DELTA = 2 };

/// The bits of an operation's PayloadFlags and of an entity's Flags. Health and stamina may be there without a value.
enum {
    ZELTO_NET_HAS_TRANSFORM = 1,
    ZELTO_NET_HAS_HEALTH = 2,
    ZELTO_NET_HAS_STAMINA = 4,
    ZELTO_NET_HAS_LIFE_STATE = 8,
    ZELTO_NET_HAS_STATUSES = 16,
    ZELTO_NET_HAS_KIND = 32,
    ZELTO_NET_HAS_MOVEMENT_MODE = 64,
    ZELTO_NET_HAS_HEALTH_VALUE = 65536,
    ZELTO_NET_HAS_STAMINA_VALUE = 131072,
};

enum { ZELTO_NET_SAMPLE_INTERPOLATED = 1, ZELTO_NET_SAMPLE_EXTRAPOLATED = 2, ZELTO_NET_SAMPLE_CLAMPED = 4 };
enum { ZELTO_NET_INTERPOLATION_READY = 1 };

typedef struct NativeReplicationTransform {
    int32_t CellX;
    int32_t CellY;
    int32_t CellZ;
    int16_t LocalX;
    int16_t LocalY;
    int16_t LocalZ;
    uint16_t Yaw;
} NativeReplicationTransform;

typedef struct NativeReplicationStatus {
    uint64_t Definition;
    uint8_t Stacks;
    uint8_t Reserved0;
    uint8_t Reserved1;
    uint8_t Reserved2;
    uint32_t ExpiresInTicks;
} NativeReplicationStatus;

typedef struct NativeReplicationOperation {
    uint64_t EntityId;
    uint32_t OpKind;
    uint32_t ChangeMask;
    uint32_t PayloadFlags;
    uint32_t Kind;
    uint32_t MovementMode;
    NativeReplicationTransform Transform;
    uint32_t Health;
    uint32_t Stamina;
    uint32_t LifeStateKind;
    uint32_t LifeStateTicks;
    uint32_t StatusCount;
    NativeReplicationStatus Statuses[ZELTO_NET_MAX_STATUSES];
} NativeReplicationOperation;

typedef struct NativeReplicatedEntity {
    uint64_t EntityId;
    uint64_t LastTick;
    uint32_t Flags;
    uint32_t Kind;
    uint32_t MovementMode;
    NativeReplicationTransform Transform;
    int64_t WorldXMillimeters;
    int64_t WorldYMillimeters;
    int64_t WorldZMillimeters;
    uint32_t YawMillidegrees;
    uint32_t ReservedWorld0;
    uint32_t Health;
    uint32_t Stamina;
    uint32_t LifeStateKind;
    uint32_t LifeStateTicks;
    uint32_t StatusCount;
    NativeReplicationStatus Statuses[ZELTO_NET_MAX_STATUSES];
} NativeReplicatedEntity;

typedef struct NativeReplicationRenderTransform {
    uint64_t EntityId;
    uint64_t SampleTick;
    int64_t WorldXMillimeters;
    int64_t WorldYMillimeters;
    int64_t WorldZMillimeters;
    uint32_t YawMillidegrees;
    uint32_t Flags;
} NativeReplicationRenderTransform;

typedef struct NativeReplicationInterpolationState {
    uint64_t EntityId;
    uint32_t DelayMillis;
    uint32_t SnapshotIntervalMillis;
    uint32_t JitterMillis;
    uint32_t SrttMillis;
    uint32_t Flags;
    uint32_t ExtrapolationMillis;
    uint32_t MaxExtrapolationMillis;
} NativeReplicationInterpolationState;

ZELTO_NET_API int32_t zelto_net_replication_clear(uint64_t handle);
/// Applies all of the operations, in order, or none of them.
ZELTO_NET_API int32_t zelto_net_replication_apply_batch(uint64_t handle, uint64_t tick,
                                                        const NativeReplicationOperation* operations, size_t count);
ZELTO_NET_API int32_t zelto_net_replication_entity_count(uint64_t handle, uint32_t* count);
ZELTO_NET_API int32_t zelto_net_replication_get_entity(uint64_t handle, uint64_t entityId,
                                                       NativeReplicatedEntity* entity);
/// Samples every entity. When the capacity is too small, `count` is the capacity needed.
ZELTO_NET_API int32_t zelto_net_replication_sample_adaptive_render_transforms(
    uint64_t handle, NativeReplicationRenderTransform* transforms, NativeReplicationInterpolationState* states,
    size_t capacity, size_t* count);
ZELTO_NET_API int32_t zelto_net_replication_sample_adaptive_render_transform(
    uint64_t handle, uint64_t entityId, NativeReplicationRenderTransform* transform,
    NativeReplicationInterpolationState* state);
ZELTO_NET_API int32_t zelto_net_replication_sample_render_transform(uint64_t handle, uint64_t entityId,
                                                                    uint32_t interpolationDelayMillis,
                                                                    NativeReplicationRenderTransform* transform);

// Prediction of the local player's movement. Positions are at the feet.

enum { ZELTO_NET_CORRECTION_NONE = 0, ZELTO_NET_CORRECTION_SOFT = 1, ZELTO_NET_CORRECTION_HARD = 2 };

typedef struct NativeLocalMovementRebase {
    uint64_t EntityId;
    uint64_t AuthoritativeTick;
    int64_t WorldXMillimeters;
    int64_t WorldYMillimeters;
    int64_t WorldZMillimeters;
    uint32_t YawMillidegrees;
    uint32_t Reserved0;
} NativeLocalMovementRebase;

typedef struct NativeLocalMovementCommit {
    uint64_t EntityId;
    uint64_t Sequence;  ///< The last input that the server applied.
    uint64_t AuthoritativeTick;
    uint32_t MovementEpoch;
    uint8_t StateVersion;
    uint8_t DiscontinuityReason;
    uint16_t ReservedEpoch;
    int64_t WorldXMillimeters;
    int64_t WorldYMillimeters;
    int64_t WorldZMillimeters;
    int32_t VelocityXMillimetersPerSecond;
    int32_t VelocityYMillimetersPerSecond;
    int32_t VelocityZMillimetersPerSecond;
    uint8_t Grounded;
    uint8_t JumpLatched;
    uint8_t MovementMode;
    uint8_t ReservedMovement;
    int16_t YawMilliradians;
    int64_t GroundYMillimeters;
    uint16_t Reserved0;
} NativeLocalMovementCommit;

typedef struct NativePreparedMovementInput {
    uint64_t ClientTick;
    uint64_t Sequence;
    int8_t Forward;
    int8_t Strafe;
    uint8_t RequestedMode;
    uint8_t JumpRequested;
    int16_t YawMilliradians;
    uint16_t Reserved0;
    uint64_t RedundantSequence;  ///< 0 when there is no earlier input to repeat.
    uint64_t RedundantClientTick;
    int8_t RedundantForward;
    int8_t RedundantStrafe;
    uint8_t RedundantRequestedMode;
    uint8_t RedundantJumpRequested;
    int16_t RedundantYawMilliradians;
    uint16_t Reserved1;
} NativePreparedMovementInput;

typedef struct NativeLocalMovementPresentation {
    uint64_t EntityId;
    int64_t WorldXMillimeters;
    int64_t WorldYMillimeters;
    int64_t WorldZMillimeters;
    uint32_t YawMillidegrees;
    uint32_t DeltaMillis;
} NativeLocalMovementPresentation;

typedef struct LocalMovementCorrection {
    uint64_t EntityId;
    uint64_t AuthoritativeTick;
    int64_t WorldXMillimeters;
    int64_t WorldYMillimeters;
    int64_t WorldZMillimeters;
    uint32_t YawMillidegrees;
    uint32_t ErrorMillimeters;
    uint32_t Mode;
    uint32_t BlendPermille;
    int32_t VerticalVelocityMillimetersPerSecond;
    uint8_t Grounded;
    uint8_t JumpLatched;
    uint8_t ReservedVertical0;
    uint8_t ReservedVertical1;
} LocalMovementCorrection;

/// An entity of 0 stops prediction.
ZELTO_NET_API int32_t zelto_net_local_movement_set_entity(uint64_t handle, uint64_t entityId);
ZELTO_NET_API int32_t zelto_net_local_movement_rebase(uint64_t handle, const NativeLocalMovementRebase* rebase);
ZELTO_NET_API int32_t zelto_net_local_movement_commit(uint64_t handle, const NativeLocalMovementCommit* commit);
ZELTO_NET_API int32_t zelto_net_local_movement_prepare_input(uint64_t handle, int8_t forward, int8_t strafe,
                                                             float yawRadians, uint8_t requestedMode, uint8_t jump,
                                                             NativePreparedMovementInput* input);
ZELTO_NET_API int32_t zelto_net_local_movement_reconcile(uint64_t handle,
                                                         const NativeLocalMovementPresentation* presentation,
                                                         LocalMovementCorrection* correction);

// The movement kernel that client and server share. It needs no handle.

typedef struct NativeMovementKernelInput {
    int32_t VelocityXMillimetersPerSecond;
    int32_t VelocityYMillimetersPerSecond;
    int32_t VelocityZMillimetersPerSecond;
    int8_t Forward;
    int8_t Strafe;
    uint8_t RequestedMode;
    uint8_t JumpRequested;
    uint8_t Grounded;
    uint8_t JumpLatched;
    int16_t YawMilliradians;
    uint16_t DeltaMillis;  ///< 1 to 250.
} NativeMovementKernelInput;

typedef struct MovementKernelOutput {
    int32_t VelocityXMillimetersPerSecond;
    int32_t VelocityYMillimetersPerSecond;
    int32_t VelocityZMillimetersPerSecond;
    int32_t DisplacementXMillimeters;
    int32_t DisplacementYMillimeters;
    int32_t DisplacementZMillimeters;
    uint8_t Grounded;
    uint8_t JumpLatched;
    uint16_t Reserved0;
} MovementKernelOutput;

typedef struct NativeMovementDirection {
    float WorldX;
    float WorldZ;
} NativeMovementDirection;

ZELTO_NET_API int32_t zelto_net_movement_kernel_step(const NativeMovementKernelInput* input,
                                                     MovementKernelOutput* output);
ZELTO_NET_API int32_t zelto_net_movement_project_direction(int8_t forward, int8_t strafe, float yawRadians,
                                                           NativeMovementDirection* direction);

// Content updates. A plan serves one thread at a time.

typedef struct NativeContentUpdatePlanInfo {
    uint32_t FileCount;
    uint32_t DownloadCount;
    uint32_t DeleteCount;
    uint32_t VersionBytes;
    uint64_t TotalBytes;
    uint64_t DownloadBytes;
    uint64_t ReclaimBytes;
} NativeContentUpdatePlanInfo;

typedef struct NativeContentUpdateFileInfo {
    uint64_t Bytes;
    uint32_t PathBytes;
    uint32_t Sha256Bytes;
} NativeContentUpdateFileInfo;

/// A rejected manifest gives `ZELTO_NET_PROTOCOL` and a reason; docs/content.md lists them.
ZELTO_NET_API int32_t zelto_net_content_validate_manifest(const uint8_t* manifest, size_t manifestLength,
                                                          const char* channel, size_t channelLength, uint32_t* reason);
ZELTO_NET_API int32_t zelto_net_content_plan_open(const uint8_t* manifest, size_t manifestLength, const char* channel,
                                                  size_t channelLength, const char* root, size_t rootLength,
                                                  uint64_t* plan, uint32_t* reason);
ZELTO_NET_API int32_t zelto_net_content_plan_close(uint64_t plan);
ZELTO_NET_API int32_t zelto_net_content_plan_get_info(uint64_t plan, NativeContentUpdatePlanInfo* info);
ZELTO_NET_API int32_t zelto_net_content_plan_copy_version(uint64_t plan, char* buffer, size_t capacity, size_t* length);
ZELTO_NET_API int32_t zelto_net_content_plan_get_file_info(uint64_t plan, uint32_t fileIndex,
                                                           NativeContentUpdateFileInfo* info);
ZELTO_NET_API int32_t zelto_net_content_plan_copy_file_path(uint64_t plan, uint32_t fileIndex, char* buffer,
                                                            size_t capacity, size_t* length);
ZELTO_NET_API int32_t zelto_net_content_plan_copy_file_sha256(uint64_t plan, uint32_t fileIndex, char* buffer,
                                                              size_t capacity, size_t* length);
ZELTO_NET_API int32_t zelto_net_content_plan_copy_delete_path(uint64_t plan, uint32_t deleteIndex, char* buffer,
                                                              size_t capacity, size_t* length);
ZELTO_NET_API int32_t zelto_net_content_plan_get_download_index(uint64_t plan, uint32_t downloadIndex,
                                                                uint32_t* fileIndex);
/// Moves the file into place if its size and digest are right; a refused file stays the caller's.
ZELTO_NET_API int32_t zelto_net_content_plan_install_download(uint64_t plan, uint32_t downloadIndex, const char* path,
                                                              size_t pathLength);
/// Fails while a download is missing.
ZELTO_NET_API int32_t zelto_net_content_plan_commit(uint64_t plan);
ZELTO_NET_API int32_t zelto_net_content_file_matches(const char* path, size_t pathLength, uint64_t bytes,
                                                     const char* sha256, size_t sha256Length, uint32_t* matches);

// The installed map. Any number of threads may use one handle at once. A call that meets a damaged file gives
// `ZELTO_NET_PROTOCOL`.

typedef struct NativeMapPackageInfo {
    uint64_t WorldRevision;
    int64_t WorldMinYMillimeters;
    int64_t WorldMaxYMillimeters;
    int64_t WorldEdgeMillimeters;
    int64_t PartitionEdgeMillimeters;
    uint32_t PayloadFiles;
    uint32_t PartitionCount;
    uint32_t TerrainTiles;
    uint32_t HeightTiles;
} NativeMapPackageInfo;

/// Results come row by row along Z. Points beyond the world's edge read the edge, but a grid of a single point
/// outside the world gives `ZELTO_NET_NOT_FOUND`.
typedef struct NativeMapHeightGridRequest {
    int64_t OriginXMillimeters;
    int64_t OriginZMillimeters;
    int64_t StepXMillimeters;
    int64_t StepZMillimeters;
    uint32_t Width;
    uint32_t Height;
} NativeMapHeightGridRequest;

enum {
    ZELTO_NET_WATER_PRESENT = 1,
    ZELTO_NET_WATER_SHALLOW = 2,  ///< Can be waded through.
    ZELTO_NET_WATER_DEEP = 4,
    ZELTO_NET_WATER_PROFILE = 8,  ///< A river, which flows along its course.
};

typedef struct NativeMapWorldSample {
    int32_t HeightMillimeters;
    uint32_t PartitionId;
    uint8_t TerrainClass;
    uint8_t Flags;  ///< Those of the water here.
    uint16_t Reserved0;
} NativeMapWorldSample;

/// Dry ground close to a body of water has no flags, but still reports that body and its surface.
typedef struct NativeMapWaterSample {
    int64_t SurfaceYMillimeters;
    int64_t DepthMillimeters;
    uint64_t WaterBodyId;
    uint8_t TerrainClass;
    uint8_t Reserved0;
    uint8_t Reserved1;
    uint8_t Reserved2;
    uint32_t Flags;
    int32_t FlowXMilli;
    int32_t FlowZMilli;
} NativeMapWaterSample;

typedef struct NativeMapCacheStats {
    uint32_t HeightEntries;
    uint32_t TerrainEntries;
    uint64_t HeightHits;
    uint64_t HeightMisses;
    uint64_t TerrainHits;
    uint64_t TerrainMisses;
} NativeMapCacheStats;

enum { ZELTO_NET_OBJECT_STRUCTURE = 1, ZELTO_NET_OBJECT_POWER_NODE = 2 };

typedef struct NativeMapWorldObject {
    uint64_t Id;
    uint64_t DefinitionId;
    int64_t WorldXMillimeters;
    int64_t WorldYMillimeters;
    int64_t WorldZMillimeters;
    uint32_t PartitionId;
    uint32_t Flags;
} NativeMapWorldObject;

typedef struct NativeMapBoundsQuery {
    int64_t MinXMillimeters;
    int64_t MinZMillimeters;
    int64_t MaxXMillimeters;
    int64_t MaxZMillimeters;
} NativeMapBoundsQuery;

typedef struct NativeMapStreamRequest {
    int64_t WorldXMillimeters;
    int64_t WorldZMillimeters;
    int32_t DirectionXMilli;
    int32_t DirectionZMilli;
} NativeMapStreamRequest;

typedef struct NativeMapPrefetchResult {
    uint32_t RequestedPartitions;
    uint32_t HeightLoaded;
    uint32_t TerrainLoaded;
    uint32_t CacheHeightEntries;
    uint32_t CacheTerrainEntries;
} NativeMapPrefetchResult;

enum { ZELTO_NET_OBJECT_ENTER = 1, ZELTO_NET_OBJECT_LEAVE = 2 };

typedef struct NativeMapWorldObjectStreamEvent {
    uint32_t EventKind;
    uint32_t Reserved0;
    NativeMapWorldObject Object;
} NativeMapWorldObjectStreamEvent;

typedef struct NativeMapStreamInfo {
    uint32_t CenterPartitionId;
    uint32_t ActivePartitions;
    uint32_t PreloadPartitions;
    uint32_t ObjectEvents;
} NativeMapStreamInfo;

/// A refused package gives `ZELTO_NET_PROTOCOL` and a reason; docs/content.md lists them.
ZELTO_NET_API int32_t zelto_net_map_open(const char* root, size_t rootLength, uint64_t* map, uint32_t* reason);
ZELTO_NET_API int32_t zelto_net_map_close(uint64_t map);
ZELTO_NET_API int32_t zelto_net_map_get_info(uint64_t map, NativeMapPackageInfo* info);
ZELTO_NET_API int32_t zelto_net_map_copy_world_checksum(uint64_t map, char* buffer, size_t capacity, size_t* length);
ZELTO_NET_API int32_t zelto_net_map_copy_package_checksum(uint64_t map, char* buffer, size_t capacity, size_t* length);
ZELTO_NET_API int32_t zelto_net_map_copy_generator_build(uint64_t map, char* buffer, size_t capacity, size_t* length);
ZELTO_NET_API int32_t zelto_net_map_get_cache_stats(uint64_t map, NativeMapCacheStats* stats);
ZELTO_NET_API int32_t zelto_net_map_sample_height_grid(uint64_t map, const NativeMapHeightGridRequest* grid,
                                                       int32_t* heights, size_t capacity);
ZELTO_NET_API int32_t zelto_net_map_sample_terrain_grid(uint64_t map, const NativeMapHeightGridRequest* grid,
                                                        uint8_t* classes, size_t capacity);
ZELTO_NET_API int32_t zelto_net_map_sample_world_grid(uint64_t map, const NativeMapHeightGridRequest* grid,
                                                      NativeMapWorldSample* samples, size_t capacity);
ZELTO_NET_API int32_t zelto_net_map_sample_water_grid(uint64_t map, const NativeMapHeightGridRequest* grid,
                                                      NativeMapWaterSample* samples, size_t capacity);
/// Always reports the count. A capacity of 0 only asks for it.
ZELTO_NET_API int32_t zelto_net_map_query_world_objects(uint64_t map, const NativeMapBoundsQuery* bounds,
                                                        NativeMapWorldObject* objects, size_t capacity, size_t* count);
/// Loads the tiles around the point and ahead of it.
ZELTO_NET_API int32_t zelto_net_map_stream_prefetch(uint64_t map, const NativeMapStreamRequest* request,
                                                    NativeMapPrefetchResult* result);
/// The objects that left and entered since the last update. If they do not fit, only their count is reported, and
/// the next update reports them again.
ZELTO_NET_API int32_t zelto_net_map_stream_update(uint64_t map, const NativeMapStreamRequest* request,
                                                  NativeMapWorldObjectStreamEvent* events, size_t capacity,
                                                  NativeMapStreamInfo* info, size_t* count);
ZELTO_NET_API int32_t zelto_net_map_stream_reset(uint64_t map);

#ifdef __cplusplus
}
#endif

#endif
