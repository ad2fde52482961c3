/*
 * Passes inventory pages, change notices and commands to the native library, and reads its
 * inventory state back as session types. No inventory is kept on this side: each getter asks the
 * library anew, and the one buffer here only holds a page while it is handed over. Items cross the
 * boundary through `ConvertItem`, which serves both directions. A read of a slot that the library
 * does not find gives an empty result.
 */
#include "session/native/native_inventory_mirror.hpp"

#include "base/rounding.hpp"
#include "session/native/native_library.hpp"

#include <algorithm>

namespace quarne::session {
namespace {

/// Both forms of an item have the same fields, in different orders.
template <class To>
To ConvertItem(const auto& from) {
    To to{};
    // Copied by name, because the two forms order their fields differently and a block copy would
    // mix them up.
    to.Slot = from.Slot;
    to.InstanceId = from.InstanceId;
    to.DefinitionId = from.DefinitionId;
    to.Quantity = from.Quantity;
    to.MaxStack = from.MaxStack;
    to.WeightGrams = from.WeightGrams;
    to.DurabilityCurrent = from.DurabilityCurrent;
    to.DurabilityMaximum = from.DurabilityMaximum;
    // The target type comes from `To`, so the same cast fits whichever form is being filled.
    to.Binding = static_cast<decltype(to.Binding)>(from.Binding);
    to.Kind = static_cast<decltype(to.Kind)>(from.Kind);
    return to;
}

}  // namespace

NativeInventoryMirror::NativeInventoryMirror(const NativeHandle& owner) : handle(owner) {
    // Room for a full page up front, so that converting one never reallocates.
    pageScratch.reserve(protocol::MaxInventoryPageEntries);
}

void NativeInventoryMirror::ClearInventoryState() {
    handle.Call(ZELTO_NET(zelto_net_inventory_clear));
}

void NativeInventoryMirror::ApplyInventoryPage(const protocol::InventoryPage& page) {
    pageScratch.clear();
    for (const auto& item : page.Items)
        pageScratch.push_back(ConvertItem<NativeInventoryItem>(item));
    // `PageSize` is the protocol's fixed maximum, not the number of items in this page. That
    // number travels separately as the last argument of the call, so a page with 3 items still
    // reports the full page size here.
    const NativeInventoryPageHeader header{
        .CharacterId = page.CharacterId,
        .Revision = page.Revision,
        .ContentRevision = page.ContentRevision,
        .SlotsTotal = page.SlotsTotal,
        .Offset = page.Offset,
        .PageSize = protocol::MaxInventoryPageEntries,
    };
    handle.Call(ZELTO_NET(zelto_net_inventory_apply_page), &header, pageScratch.data(), pageScratch.size());
}

void NativeInventoryMirror::NoteInventoryChanged(const protocol::InventoryChanged& changed) {
    handle.Call(ZELTO_NET(zelto_net_inventory_note_changed), changed.CharacterId, changed.Revision);
}

ports::NativeInventorySnapshot NativeInventoryMirror::GetInventoryState() const {
    const auto state = handle.Query(ZELTO_NET(zelto_net_inventory_get_state));
    return {
        .CharacterId = state.CharacterId,
        .Revision = state.Revision,
        .ContentRevision = state.ContentRevision,
        .SlotsTotal = state.SlotsTotal,
        .IsValid = state.Valid != 0,
        .CachedItems = base::CheckedCast<int>(state.CachedItems),
    };
}

std::optional<protocol::InventoryItemEntry> NativeInventoryMirror::TryGetInventoryItem(std::uint16_t slot) const {
    NativeInventoryItem item{};
    if (!handle.TryCall(ZELTO_NET_NOT_FOUND, ZELTO_NET(zelto_net_inventory_get_item), slot, &item))
        return std::nullopt;
    return ConvertItem<protocol::InventoryItemEntry>(item);
}

std::vector<protocol::InventoryItemEntry> NativeInventoryMirror::GetInventoryItems(std::uint16_t offset,
                                                                                   std::uint16_t slotCount) const {
    std::vector<NativeInventoryItem> items(slotCount);
    std::size_t count = 0;
    // An empty range is answered without calling the library. Otherwise the buffer has one entry
    // for each slot asked for, and `count` receives how many items the library reports.
    if (slotCount == 0 || !handle.TryCall(ZELTO_NET_NOT_FOUND, ZELTO_NET(zelto_net_inventory_copy_items), offset,
                                          slotCount, items.data(), items.size(), &count))
        return {};

    std::vector<protocol::InventoryItemEntry> entries;
    // The reported count is capped by the buffer: with 10 slots asked for, a count of 3 yields 3
    // entries and a count of 12 yields 10.
    for (const auto& item : std::span(items).first(std::min(CheckedLength(count), items.size())))
        entries.push_back(ConvertItem<protocol::InventoryItemEntry>(item));
    return entries;
}

void NativeInventoryMirror::NoteInventoryCommand(const InventoryCommand& command) {
    handle.Call(ZELTO_NET(zelto_net_inventory_note_command), command.RequestId, command.ExpectedRevision,
                static_cast<std::uint32_t>(command.Kind), command.FromSlot, command.ToSlot, command.Quantity);
}

void NativeInventoryMirror::NoteInventoryRejected(std::uint64_t requestId) {
    // Only the request id is passed, so it has to be the `RequestId` that `NoteInventoryCommand`
    // gave for the same command.
    handle.Call(ZELTO_NET(zelto_net_inventory_note_rejected), requestId);
}

InventoryPendingState NativeInventoryMirror::GetInventoryPendingState() const {
    return handle.Query(ZELTO_NET(zelto_net_inventory_get_pending_state));
}

}  // namespace quarne::session
