/*
 * Joins the two sides of the inventory behind one port. Reads are answered from the session's
 * Client(), which may be absent, and then give empty results instead of failing. Requests go
 * through World() and return nothing, so callers follow the inventory through the signals.
 */
#pragma once

#include "ports/inventory_network_port.hpp"
#include "session/client_session.hpp"
#include "session/zelto_client_runtime.hpp"

namespace quarne::session {

class ZeltoInventoryNetworkAdapter final : public ports::IInventoryNetworkPort {
public:
    explicit ZeltoInventoryNetworkAdapter(const ZeltoClientRuntime& runtime) : session(runtime.Session()) {}

    bool IsInWorld() const override { return session->IsInWorld(); }
    // Without a client this is a default snapshot, which by itself does not tell a missing client
    // from a state that happens to look the same.
    ports::NativeInventorySnapshot InventoryState() const override {
        return session->Client() ? session->Client()->InventoryState() : ports::NativeInventorySnapshot{};
    }

    base::Signal<protocol::InventoryPage>& InventoryReceived() override { return session->Events().InventoryReceived; }
    base::Signal<protocol::InventoryChanged>& InventoryChanged() override { return session->Events().InventoryChanged; }
    base::Signal<ports::ZeltoRejection>& RequestRejected() override { return session->Events().RequestRejected; }
    base::Signal<>& WorldReset() override { return session->Events().WorldReset; }

    std::optional<protocol::InventoryItemEntry> TryGetInventoryItem(std::uint16_t slot) const override {
        return session->Client() ? session->Client()->TryGetInventoryItem(slot) : std::nullopt;
    }
    std::vector<protocol::InventoryItemEntry> GetInventoryItems(std::uint16_t offset,
                                                                std::uint16_t slotCount) const override {
        // Written as a statement because a bare pair of braces cannot be a branch of the
        // conditional operator used above.
        if (!session->Client())
            return {};
        return session->Client()->GetInventoryItems(offset, slotCount);
    }
    void RequestInventory(std::uint16_t offset) override { session->World().RequestInventory(offset); }
    // The revision comes from the caller and is passed on as given. The slots share a type, so
    // their order matters: 7, 3, 5 means from slot 3 to slot 5 at revision 7.
    void MoveInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to,
                       protocol::InventoryMoveMode mode) override {
        session->World().MoveInventory(revision, from, to, mode);
    }
    // Nothing is checked here: a quantity of 0 or two equal slots reach World() unchanged.
    void SplitInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to, std::uint32_t quantity) override {
        session->World().SplitInventory(revision, from, to, quantity);
    }

private:
    std::shared_ptr<ClientSession> session;
};

}  // namespace quarne::session
