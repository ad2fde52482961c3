/*
 * Declares the inventory side of the native binding. The overrides serve callers that know only
 * the transport interface, while the three methods on pending commands need this class itself.
 */
#pragma once

#include "session/client/transport_ports.hpp"
#include "session/native/native_handle.hpp"
#include "session/native/native_records.hpp"

namespace quarne::session {

/// The library's copy of the active character's inventory, with the commands that await an answer.
class NativeInventoryMirror : public IZeltoInventoryStateTransport {
public:
    // The handle is kept by reference, so `owner` must outlive this object.
    explicit NativeInventoryMirror(const NativeHandle& owner);

    void ClearInventoryState() override;
    void ApplyInventoryPage(const protocol::InventoryPage& page) override;
    void NoteInventoryChanged(const protocol::InventoryChanged& changed) override;
    ports::NativeInventorySnapshot GetInventoryState() const override;
    std::optional<protocol::InventoryItemEntry> TryGetInventoryItem(std::uint16_t slot) const override;
    std::vector<protocol::InventoryItemEntry> GetInventoryItems(std::uint16_t offset,
                                                                std::uint16_t slotCount) const override;

    void NoteInventoryCommand(const InventoryCommand& command);
    void NoteInventoryRejected(std::uint64_t requestId);
    InventoryPendingState GetInventoryPendingState() const;

private:
    const NativeHandle& handle;
    // Refilled by each `ApplyInventoryPage`, so two such calls on one object must not overlap.
    std::vector<NativeInventoryItem> pageScratch;
};

}  // namespace quarne::session
