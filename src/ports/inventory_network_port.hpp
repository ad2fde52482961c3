#pragma once

#include "base/signal.hpp"
#include "ports/session_records.hpp"
#include "protocol/records/inventory.hpp"

#include <optional>

namespace quarne::ports {

/// The inventory as its window sees it. The requests raise `InvalidOperation` unless a character is active.
class IInventoryNetworkPort {
public:
    virtual ~IInventoryNetworkPort() = default;

    virtual bool IsInWorld() const = 0;
    virtual NativeInventorySnapshot InventoryState() const = 0;

    /// The mirror has already taken what these two announce.
    virtual base::Signal<protocol::InventoryPage>& InventoryReceived() = 0;
    virtual base::Signal<protocol::InventoryChanged>& InventoryChanged() = 0;
    /// Every refusal, not only those of the inventory.
    virtual base::Signal<ZeltoRejection>& RequestRejected() = 0;
    virtual base::Signal<>& WorldReset() = 0;

    virtual std::optional<protocol::InventoryItemEntry> TryGetInventoryItem(std::uint16_t slot) const = 0;
    virtual std::vector<protocol::InventoryItemEntry> GetInventoryItems(std::uint16_t offset,
                                                                        std::uint16_t slotCount) const = 0;
    virtual void RequestInventory(std::uint16_t offset = 0) = 0;
    virtual void MoveInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to,
                               protocol::InventoryMoveMode mode) = 0;
    virtual void SplitInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to,
                                std::uint32_t quantity) = 0;
};

}  // namespace quarne::ports
