/*
 * Passes each call on to the inventory of the client behind the handle and keeps no state of its
 * own. Pages, changes, commands and rejections go in; items and states come out. Required pointers
 * are checked here, while the meaning of slots and revisions is left to the inventory.
 */
#include "native/api/with_client.hpp"

using namespace quarne::native;

std::int32_t zelto_net_inventory_clear(std::uint64_t handle) {
    return WithClient(handle, [](NetworkClient& client) { client.Inventory().Clear(); });
}

std::int32_t zelto_net_inventory_apply_page(std::uint64_t handle, const NativeInventoryPageHeader* header,
                                            const NativeInventoryItem* items, std::size_t count) {
    // The header is needed even for a page without items, for which `items` may be null.
    return WithClient(
        handle, [&](NetworkClient& client) { client.Inventory().ApplyPage(Required(header), ArrayOf(items, count)); });
}

std::int32_t zelto_net_inventory_note_changed(std::uint64_t handle, std::uint64_t characterId, std::uint64_t revision) {
    return WithClient(handle, [&](NetworkClient& client) { client.Inventory().NoteChanged(characterId, revision); });
}

std::int32_t zelto_net_inventory_get_state(std::uint64_t handle, NativeInventoryState* state) {
    return WithClient(handle, [&](NetworkClient& client) { Output(state) = client.Inventory().State(); });
}

std::int32_t zelto_net_inventory_get_item(std::uint64_t handle, std::uint16_t slot, NativeInventoryItem* item) {
    // Only there because the copy needs somewhere to put its count; the status already tells
    // whether the slot gave an item.
    std::size_t count = 0;
    return zelto_net_inventory_copy_items(handle, slot, 1, item, 1, &count);
}

std::int32_t zelto_net_inventory_copy_items(std::uint64_t handle, std::uint16_t offset, std::uint16_t slotCount,
                                            NativeInventoryItem* items, std::size_t capacity, std::size_t* count) {
    return WithClient(handle, [&](NetworkClient& client) {
        // The count goes to the caller and also decides the status. With capacity 0, `items` may
        // be null.
        const auto copied = Output(count) = client.Inventory().CopyItems(offset, slotCount, ArrayOf(items, capacity));
        return FoundIf(copied != 0);
    });
}

std::int32_t zelto_net_inventory_note_command(std::uint64_t handle, std::uint64_t requestId,
                                              std::uint64_t expectedRevision, std::uint32_t kind,
                                              std::uint16_t fromSlot, std::uint16_t toSlot, std::uint32_t quantity) {
    return WithClient(handle, [&](NetworkClient& client) {
        // Filled in by position, so the order must match the fields of the command: the two slots
        // have the same type, and swapping them would compile.
        client.Inventory().NoteCommand({requestId, expectedRevision, kind, fromSlot, toSlot, quantity});
    });
}

std::int32_t zelto_net_inventory_note_rejected(std::uint64_t handle, std::uint64_t requestId) {
    return WithClient(handle, [&](NetworkClient& client) { client.Inventory().NoteRejected(requestId); });
}

std::int32_t zelto_net_inventory_get_pending_state(std::uint64_t handle, InventoryPendingState* state) {
    // The right side is evaluated first, so if it raises, the caller's struct has not been zeroed
    // yet.
    return WithClient(handle, [&](NetworkClient& client) { Output(state) = client.Inventory().PendingState(); });
}
