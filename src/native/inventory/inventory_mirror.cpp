/*
 * Mirrors one character's inventory from the server's pages and keeps the commands that still
 * await an answer. Pages and change notices both pass through `AdvanceTo`, which moves the mirror
 * to a revision, marks it invalid if that revision is new and settles the commands it has
 * overtaken. Only a page makes the mirror valid again. The readers return copies, so callers hold
 * nothing of the mirror's own.
 */
#include "native/inventory/inventory_mirror.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "native/units.hpp"

namespace quarne::native {
namespace {

// When this many commands wait, a new one pushes out the oldest.
constexpr std::size_t MostPendingCommands = 256;

}  // namespace

void InventoryMirror::ApplyPage(const NativeInventoryPageHeader& header, std::span<const NativeInventoryItem> items) {
    // The end is exclusive and cut at the last slot: offset 40 with a page size of 20 and 50 slots
    // gives 50.
    const int end = std::min(header.Offset + header.PageSize, int{header.SlotsTotal});
    // All items are checked before the first change, so a bad page leaves the mirror as it was.
    for (const auto& item : items) {
        if (item.Slot < header.Offset || item.Slot >= end)
            throw base::InvalidData(base::Format("Inventory slot {0} is outside its page.", item.Slot));
    }
    auto& state = contents.State;
    // Revisions are compared only within one character. A page of another character is taken
    // whatever its revision.
    if (header.CharacterId == state.CharacterId && header.Revision < state.Revision)
        return;

    AdvanceTo(header.CharacterId, header.Revision);
    // This relies on `AdvanceTo` having cleared `Valid` for a new revision: then every held item
    // goes. Within a valid revision only the page's own slots and those past the total go, so
    // other pages stay. `Valid` may be set only after this.
    std::erase_if(contents.Items, [&](const auto& held) {
        const bool replaced = held.first >= header.Offset && held.first < end;
        return !state.Valid || replaced || held.first >= header.SlotsTotal;
    });
    for (const auto& item : items)
        contents.Items[item.Slot] = item;
    state.ContentRevision = header.ContentRevision;
    state.SlotsTotal = header.SlotsTotal;
    state.Valid = true;
    events.Push({ZELTO_NET_EVENT_INVENTORY_REFRESHED, 0, header.CharacterId, header.Revision});
}

void InventoryMirror::NoteChanged(std::uint64_t characterId, std::uint64_t revision) {
    const auto& state = contents.State;
    // Unlike a page, a notice about another character is ignored. An id of 0 in the state means
    // that no character is held yet.
    const bool someoneElse = state.CharacterId != 0 && state.CharacterId != characterId;
    if (someoneElse || revision <= state.Revision)
        return;
    AdvanceTo(characterId, revision);
    events.Push({ZELTO_NET_EVENT_INVENTORY_INVALIDATED, 0, characterId, revision});
}

void InventoryMirror::AdvanceTo(std::uint64_t characterId, std::uint64_t revision) {
    auto& state = contents.State;
    // This drops the pending commands and both counters along with the items. `state` stays
    // usable, since the contents are assigned in place.
    if (state.CharacterId != 0 && state.CharacterId != characterId)
        Clear();
    if (revision != state.Revision)
        state.Valid = false;
    state.CharacterId = characterId;
    state.Revision = revision;
    // A command is settled once the revision has passed the one it expected. At revision 7, those
    // that expect 5 or 6 are counted as advanced, and one that expects 7 stays.
    contents.Advanced += std::erase_if(
        contents.Pending, [revision](const PendingCommand& command) { return command.ExpectedRevision < revision; });
}

void InventoryMirror::NoteCommand(const PendingCommand& command) {
    if (command.Kind != ZELTO_NET_INVENTORY_MOVE && command.Kind != ZELTO_NET_INVENTORY_SPLIT)
        throw base::InvalidArgument("kind", base::Format("Unknown inventory command {0}.", command.Kind));
    // The command dropped here is counted neither as advanced nor as rejected.
    if (contents.Pending.size() == MostPendingCommands)
        contents.Pending.pop_front();
    contents.Pending.push_back(command);
}

void InventoryMirror::NoteRejected(std::uint64_t requestId) {
    // An unknown id removes nothing and adds 0 to the count.
    contents.Rejected += std::erase_if(
        contents.Pending, [requestId](const PendingCommand& command) { return command.RequestId == requestId; });
}

NativeInventoryState InventoryMirror::State() const {
    auto state = contents.State;
    // The count is filled in on the copy only; the stored state does not keep it up to date.
    state.CachedItems = Gauge(contents.Items.size());
    return state;
}

InventoryPendingState InventoryMirror::PendingState() const {
    // A default command has the kind of a move, so an empty queue needs an explicit 0 to be told
    // apart.
    const auto oldest = contents.Pending.empty() ? PendingCommand{.Kind = 0} : contents.Pending.front();
    return {
        .PendingCount = Gauge(contents.Pending.size()),
        .OldestKind = oldest.Kind,
        .OldestRequestId = oldest.RequestId,
        .OldestExpectedRevision = oldest.ExpectedRevision,
        .OldestFromSlot = oldest.FromSlot,
        .OldestToSlot = oldest.ToSlot,
        .OldestQuantity = oldest.Quantity,
        .AcceptedOrAdvanced = contents.Advanced,
        .Rejected = contents.Rejected,
    };
}

std::size_t InventoryMirror::CopyItems(std::uint16_t offset, std::uint16_t slotCount,
                                       std::span<NativeInventoryItem> items) const {
    std::size_t count = 0;
    // The sum is computed as an `int`, so a range that reaches past the largest 16-bit slot does
    // not wrap around.
    const auto end = contents.Items.lower_bound(offset + slotCount);
    for (auto held = contents.Items.lower_bound(offset); held != end && count < items.size(); ++held)
        items[count++] = held->second;
    return count;
}

void InventoryMirror::Report(NativeStats& stats) const {
    stats.InventoryPendingCount = Gauge(contents.Pending.size());
    stats.InventoryItemCount = Gauge(contents.Items.size());
    stats.InventoryItemCapacity = contents.State.SlotsTotal;
}

}  // namespace quarne::native
