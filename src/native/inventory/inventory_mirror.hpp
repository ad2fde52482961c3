#pragma once

#include "native/client/event_queue.hpp"

#include <map>
#include <span>

namespace quarne::native {

/// The pages of the inventory that the server has sent, and the commands that it has yet to answer.
class InventoryMirror {
public:
    struct PendingCommand {
        std::uint64_t RequestId = 0;
        std::uint64_t ExpectedRevision = 0;
        std::uint32_t Kind = ZELTO_NET_INVENTORY_MOVE;
        std::uint16_t FromSlot = 0;
        std::uint16_t ToSlot = 0;
        std::uint32_t Quantity = 0;
    };

    explicit InventoryMirror(EventQueue& eventQueue) : events(eventQueue) {}

    void Clear() { contents = {}; }
    /// A page of an older revision is ignored, and one of a newer revision replaces all the others.
    /// Raises `InvalidData`, changing nothing, for an item outside its page.
    void ApplyPage(const NativeInventoryPageHeader& header, std::span<const NativeInventoryItem> items);
    /// The items stay readable, but the mirror is not valid again until a page of that revision arrives.
    void NoteChanged(std::uint64_t characterId, std::uint64_t revision);
    void NoteCommand(const PendingCommand& command);
    void NoteRejected(std::uint64_t requestId);

    NativeInventoryState State() const;
    InventoryPendingState PendingState() const;
    /// Copies the items of a range of slots in slot order, as many as fit, and returns their number.
    std::size_t CopyItems(std::uint16_t offset, std::uint16_t slotCount, std::span<NativeInventoryItem> items) const;
    void Report(NativeStats& stats) const;

private:
    struct Contents {
        NativeInventoryState State{};
        std::map<int, NativeInventoryItem> Items;
        std::deque<PendingCommand> Pending;
        std::uint64_t Advanced = 0;
        std::uint64_t Rejected = 0;
    };

    void AdvanceTo(std::uint64_t characterId, std::uint64_t revision);

    EventQueue& events;
    Contents contents;
};

}  // namespace quarne::native
