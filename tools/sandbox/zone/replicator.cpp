/*
 * Works out what one client still has to be told, by comparing the ticks at which things changed
 * with the tick the client last confirmed. An update records the entities in sight, forgets those
 * whose departure is confirmed, and packs what is left to tell into numbered batches. Feedback
 * leads from batch ids back to the entities in them and raises their confirmed ticks. Nothing is
 * resent as an old message: each update builds its operations from the latest record.
 */
#include "sandbox/zone/replicator.hpp"

#include "native/replication/quantization.hpp"

#include <numbers>

namespace quarne::sandbox {
namespace {

using protocol::ChangeMask;
using protocol::ReplicationOpKind;

constexpr double SightMillimeters = 300'000;
/// So many entries fit one frame even if each lies in a cell of its own.
constexpr std::size_t OperationsPerBatch = 24;
constexpr std::size_t RememberedBatches = 4'096;
constexpr std::uint32_t FullHealth = 100;

protocol::QuantizedTransform Quantize(const Pose& pose) {
    // Division and remainder both round towards zero, so cell times size plus local gives the
    // coordinate back on either side of the origin. With cells of 10'000 mm, -12'500 would become
    // cell -1 and local -2'500.
    const auto cell = [](std::int64_t world) { return static_cast<std::int32_t>(world / native::CellMillimeters); };
    const auto local = [](std::int64_t world) { return static_cast<std::int16_t>(world % native::CellMillimeters); };
    const auto& [x, y, z] = pose.Position;
    // The quotient is the share of a full turn. A negative result wraps modulo 65'536 in the cast
    // to an unsigned number.
    const auto yaw = std::lround(pose.YawMilliradians / (2'000 * std::numbers::pi) * native::FullTurnSteps);
    return {{cell(x), cell(y), cell(z)}, local(x), local(y), local(z), static_cast<std::uint16_t>(yaw)};
}

}  // namespace

protocol::DecodedEntityOp OperationFor(const Entity& entity, ReplicationOpKind kind, ChangeMask mask) {
    const bool tires = entity.Kind == protocol::ReplicatedKind::Player;
    return {kind,
            entity.Id,
            mask,
            {.Transform = Quantize(entity.At),
             .Health = FullHealth,
             .HasHealth = true,
             .Stamina = tires ? std::optional(FullHealth) : std::nullopt,
             .HasStamina = true,
             .LifeState = protocol::RelativeLifeState(),
             .Statuses = std::vector<protocol::QuantizedStatusEffect>(),
             .Kind = entity.Kind,
             .MovementMode = entity.At.Mode}};
}

std::vector<protocol::DecodedReplicationBatch> Replicator::Update(std::uint64_t tick, std::span<const Entity> world,
                                                                  const Vector& viewer) {
    for (const auto& entity : world) {
        // An entity out of sight keeps its old Seen tick, and that is what later turns it into a
        // Leave.
        if ((entity.At.Position - viewer).Level().Length() <= SightMillimeters)
            See(entity, tick);
    }
    // A confirmed tick later than the last sighting can only come from a batch with the Leave. For
    // an entity last seen at tick 10, the Leave goes out at 11, and its confirmation makes 11 >
    // 10.
    std::erase_if(known, [](const auto& entry) { return entry.second.Confirmed > entry.second.Seen; });
    // See compares with the previous update's tick and reads the resync flag, so both change only
    // after every entity has been seen.
    lastTick = tick;
    resyncing = false;

    // Even an empty batch is sent: it tells the client that what it doesn't hear of stands still.
    std::vector<protocol::DecodedReplicationBatch> batches{{++lastBatchId, tick}};
    for (const auto& [id, entity] : known) {
        auto operation = UnconfirmedPart(entity, tick);
        if (!operation)
            continue;
        // A new batch is opened only when another operation needs room, so only the first can be
        // empty.
        if (batches.back().Operations.size() == OperationsPerBatch)
            batches.push_back({++lastBatchId, tick});
        batches.back().Operations.push_back(std::move(*operation));
        // A batch is remembered from its first operation on. An empty one is not, as its
        // confirmation would change nothing.
        sent.try_emplace(lastBatchId, SentBatch{tick}).first->second.EntityIds.push_back(id);
    }
    while (sent.size() > RememberedBatches)
        sent.erase(sent.begin());
    return batches;
}

void Replicator::See(const Entity& entity, std::uint64_t tick) {
    auto& record = known[entity.Id];
    // An entity that was missing at the previous update enters anew, even if its Leave was never
    // confirmed.
    if (record.Entered == 0 || record.Seen != lastTick || resyncing)
        record.Entered = tick;
    if (entity.At.Position != record.Last.At.Position || entity.At.YawMilliradians != record.Last.At.YawMilliradians)
        record.Moved = tick;
    if (entity.At.Mode != record.Last.At.Mode)
        record.ChangedMode = tick;
    record.Last = entity;
    record.Seen = tick;
}

std::optional<protocol::DecodedEntityOp> Replicator::UnconfirmedPart(const Known& entity, std::uint64_t tick) {
    // The order matters: a Leave outranks everything, and an Enter carries all components, so no
    // separate Delta is needed beside it.
    if (entity.Seen != tick)
        return protocol::DecodedEntityOp{ReplicationOpKind::Leave, entity.Last.Id};
    if (entity.Entered > entity.Confirmed)
        return OperationFor(entity.Last, ReplicationOpKind::Enter, ChangeMask::AllCurrent);

    auto mask = ChangeMask::None;
    // A move at tick 12 is sent while the confirmed tick is 11 or less, and stops once a batch of
    // tick 12 is confirmed.
    if (entity.Moved > entity.Confirmed)
        mask |= ChangeMask::Transform;
    if (entity.ChangedMode > entity.Confirmed)
        mask |= ChangeMask::MovementMode;
    if (mask == ChangeMask::None)
        return std::nullopt;
    return OperationFor(entity.Last, ReplicationOpKind::Delta, mask);
}

void Replicator::Confirm(const protocol::ReplicationDeliveryFeedback& feedback) {
    for (int age = 0; age < std::numeric_limits<std::uint64_t>::digits; ++age) {
        // Bit 0 stands for the highest completed batch and bit n for the one n ids before it: with
        // 40 and binary 101, batches 40 and 38 are confirmed.
        if ((feedback.RecentCompletedBitmap >> age & 1) == 0)
            continue;
        // The batch is taken out of the map, so repeated feedback finds nothing to do.
        const auto batch = sent.extract(feedback.HighestCompletedBatchId - age);
        if (!batch)
            continue;
        for (const auto id : batch.mapped().EntityIds) {
            if (const auto found = known.find(id); found != known.end())
                found->second.Confirmed = std::max(found->second.Confirmed, batch.mapped().Tick);
        }
    }
}

}  // namespace quarne::sandbox
