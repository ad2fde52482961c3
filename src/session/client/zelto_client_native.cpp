#include "session/client/zelto_client.hpp"

#include "base/type_name.hpp"
#include "session/client/transport_diagnostics.hpp"
#include "session/native/native_udp_transport.hpp"

#include <functional>

namespace quarne::session {
namespace {

/// Calls an operation of a role that the transport may not play; then the result is that of an empty transport.
template <class Role, class Operation, class... Arguments>
auto IfPlayed(Role* role, Operation operation, Arguments&&... arguments) {
    using Result = std::invoke_result_t<Operation, Role*, Arguments...>;
    return role ? std::invoke(operation, role, std::forward<Arguments>(arguments)...) : Result();
}

using Mirror = IZeltoInventoryStateTransport;
using Native = NativeUdpTransport;

}  // namespace

ports::NativeInventorySnapshot ZeltoClient::InventoryState() const {
    return IfPlayed(link.Inventory(), &Mirror::GetInventoryState);
}

std::optional<protocol::InventoryItemEntry> ZeltoClient::TryGetInventoryItem(std::uint16_t slot) const {
    return IfPlayed(link.Inventory(), &Mirror::TryGetInventoryItem, slot);
}

std::vector<protocol::InventoryItemEntry> ZeltoClient::GetInventoryItems(std::uint16_t offset,
                                                                         std::uint16_t slotCount) const {
    return IfPlayed(link.Inventory(), &Mirror::GetInventoryItems, offset, slotCount);
}

InventoryPendingState ZeltoClient::GetNativeInventoryPendingState() const {
    return IfPlayed(link.Native(), &Native::GetInventoryPendingState);
}

void ZeltoClient::SetLocalMovementEntity(std::uint64_t entityId) {
    IfPlayed(link.Native(), &Native::SetLocalMovementEntity, entityId);
}

void ZeltoClient::RebaseLocalMovement(std::uint64_t entityId, std::uint64_t authoritativeTick, const NativePose& pose) {
    IfPlayed(link.Native(), &Native::RebaseLocalMovement, entityId, authoritativeTick, pose);
}

std::optional<LocalMovementCorrection>
ZeltoClient::TryReconcileLocalMovement(std::uint64_t entityId, const NativePose& presented, std::uint32_t deltaMillis) {
    return IfPlayed(link.Native(), &Native::TryReconcileLocalMovement, entityId, presented, deltaMillis);
}

void ZeltoClient::ApplyNativeReplicationBatch(const protocol::DecodedReplicationBatch& batch) {
    if (!link.Native())
        throw base::InvalidOperation("Native replication registry requires NativeUdpTransport.");
    link.Native()->ApplyReplicationBatch(batch);
}

void ZeltoClient::ClearNativeReplicationState() {
    IfPlayed(link.Native(), &Native::ClearReplicationState);
}

int ZeltoClient::NativeReplicationEntityCount() const {
    return IfPlayed(link.Native(), &Native::ReplicationEntityCount);
}

std::optional<ReplicationEntitySnapshot> ZeltoClient::TryGetNativeReplicationEntity(std::uint64_t entityId) const {
    return IfPlayed(link.Native(), &Native::TryGetReplicationEntity, entityId);
}

std::optional<ReplicationSample>
ZeltoClient::TrySampleAdaptiveNativeReplicationRenderTransform(std::uint64_t entityId) const {
    return IfPlayed(link.Native(), &Native::TrySampleAdaptiveReplicationRenderTransform, entityId);
}

std::size_t ZeltoClient::SampleAdaptiveNativeReplicationRenderTransforms(
    std::vector<ports::ReplicationRenderTransform>& transforms,
    std::vector<ports::ReplicationInterpolationState>& interpolation) {
    return IfPlayed(link.Native(), &Native::SampleAdaptiveReplicationRenderTransforms, transforms, interpolation);
}

std::optional<ports::ReplicationRenderTransform>
ZeltoClient::TrySampleNativeReplicationRenderTransform(std::uint64_t entityId,
                                                       std::uint32_t interpolationDelayMillis) const {
    return IfPlayed(link.Native(), &Native::TrySampleReplicationRenderTransform, entityId, interpolationDelayMillis);
}

void ZeltoClient::ConfigureNativeRevisionGate(const RevisionGate& gate) {
    IfPlayed(link.Native(), &Native::ConfigureRevisionGate, gate);
}

std::optional<ClientEvent> ZeltoClient::TryPollNativeClientEvent() {
    return link.Native() ? link.Native()->TryPollClientEvent() : std::nullopt;
}

std::optional<ClientEvent> ZeltoClient::TryPollNativeClientEvent(std::uint64_t eventMask) {
    return link.Native() ? link.Native()->TryPollClientEvent(eventMask) : std::nullopt;
}

std::optional<LifecycleFailureReason> ZeltoClient::TryConsumeNetworkLifecycleFailure() {
    return link.TryConsumeLifecycleFailure();
}

std::string ZeltoClient::GetTransportDiagnostics() const {
    const auto& transport = link.Datagrams();
    return link.Native() ? DescribeTransport(*link.Native()) : base::ShortTypeName(typeid(transport));
}

}  // namespace quarne::session
