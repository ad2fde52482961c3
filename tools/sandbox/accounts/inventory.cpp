/*
 * Carries out inventory commands on an unordered list of stacks, each of which knows its slot; an
 * empty slot has no entry. A move or split first passes the shared checks on revision and slots,
 * then its own, and only then writes, so a refusal leaves the items as they were. Each success
 * raises the revision, which makes requests based on an older view fail. Limits, weight and full
 * durability come from a fixed table and are not saved with the stacks.
 */
#include "sandbox/accounts/inventory.hpp"

#include "sandbox/refusal.hpp"

#include <algorithm>

namespace quarne::sandbox {
namespace {

using protocol::InventoryBinding;
using enum protocol::InventoryItemKind;
using Stack = Inventory::Stack;

struct Definition {
    std::uint64_t Id = 0;
    protocol::InventoryItemKind Kind = Misc;
    std::uint32_t MaxStack = 1;
    std::uint32_t WeightGrams = 0;
    // The value when new; 0 marks things that don't wear, and only those can be merged.
    std::uint32_t Durability = 0;
    InventoryBinding Binding = InventoryBinding::Unbound;
};

/// The client's content catalogue has the names and the icons.
constexpr Definition Definitions[] = {
    {1001, Weapon, 1, 1'400, 120, InventoryBinding::CharacterBound},  // Sword.
    {1002, Tool, 1, 1'800, 80},                                       // Axe.
    {1003, Tool, 1, 2'500, 100},                                      // Pickaxe.
    {1004, Armor, 1, 3'600, 200},                                     // Shield.
    {1005, Consumable, 20, 400},                                      // Bread.
    {1006, Consumable, 20, 150},                                      // Apple.
    {1007, Consumable, 10, 250},                                      // Potion.
    {1008, Material, 50, 2'000},                                      // Wood.
    {1009, Material, 50, 1'500},                                      // Stone.
    {1010, Material, 50, 1'200},                                      // Ore.
    {1011, Misc, 999, 8},                                             // Coin.
    {1012, Quest, 5, 700},                                            // Rope.
};

struct Gift {
    std::uint16_t Slot = 0;
    std::uint64_t DefinitionId = 0;
    std::uint32_t Quantity = 1;
};

// The quantities stay within each definition's stack limit, and no slot appears twice; nothing
// checks this when the items are handed out. Entries without a quantity give one piece.
constexpr Gift StartingItems[] = {
    {0, 1001},      {1, 1002},      {2, 1003},      {3, 1004},       {4, 1005, 6},   {5, 1006, 12},   {6, 1007, 3},
    {7, 1008, 50},  {8, 1009, 24},  {9, 1010, 9},   {10, 1011, 250}, {11, 1012, 2},  {12, 1008, 17},  {13, 1006, 5},
    {24, 1009, 50}, {25, 1010, 31}, {26, 1005, 20}, {27, 1002},      {30, 1007, 10}, {48, 1011, 999},
};

/// An item of a save from another edition is kept, as a plain thing that doesn't stack.
Definition DefinitionOf(const Stack& stack) {
    const auto* found = std::ranges::find(Definitions, stack.DefinitionId, &Definition::Id);
    return found == std::end(Definitions) ? Definition{stack.DefinitionId} : *found;
}

// The pointer leads into the vector and is void once a stack is added or erased.
Stack* Find(Inventory& inventory, std::uint16_t slot) {
    const auto found = std::ranges::find(inventory.Stacks, slot, &Stack::Slot);
    return found == inventory.Stacks.end() ? nullptr : &*found;
}

/// Makes the checks that a move and a split share.
Stack& SourceOf(Inventory& inventory, const auto& request) {
    // Also stops a repeated command from being carried out twice, because the first one raised the
    // revision.
    Require(request.ExpectedRevision == inventory.Revision, RejectCode::InventoryRevisionMismatch);
    // Slots run from 0 to 59. Equal slots are refused, since a merge would otherwise use one stack
    // as both source and target.
    Require(request.FromSlot != request.ToSlot && std::max(request.FromSlot, request.ToSlot) < Inventory::SlotCount,
            RejectCode::InventoryInvalidSlot);
    auto* source = Find(inventory, request.FromSlot);
    Require(source != nullptr, RejectCode::InventoryItemUnavailable);
    return *source;
}

/// What doesn't fit stays behind.
void Merge(Stack& source, Stack& target) {
    const auto definition = DefinitionOf(target);
    Require(source.DefinitionId == target.DefinitionId && definition.Durability == 0,
            RejectCode::InventoryIncompatibleStack);
    // Keeps the subtraction below from wrapping around, even if a save holds more than the limit.
    Require(target.Quantity < definition.MaxStack, RejectCode::InventoryStackLimit);
    // Merging 50 wood into 17 with a limit of 50 moves 33, which leaves 17 behind and fills the
    // target. Merging 12 apples into 5 moves all 12, and the emptied source is left for the caller
    // to remove.
    const auto moved = std::min(source.Quantity, definition.MaxStack - target.Quantity);
    source.Quantity -= moved;
    target.Quantity += moved;
}

}  // namespace

Inventory Inventory::ForNewCharacter(std::uint64_t characterId) {
    // Each character numbers its items in a range of its own.
    constexpr std::uint64_t InstancesPerCharacter = 1'000'000;
    // Character 3 starts at 3,000,000, so its first item is 3,000,001.
    Inventory inventory{.LastInstanceId = characterId * InstancesPerCharacter};
    for (const auto& gift : StartingItems) {
        Stack stack{gift.Slot, ++inventory.LastInstanceId, gift.DefinitionId, gift.Quantity};
        // Gifts arrive partly worn: a sword has 90 of 120. Multiplying first matters, because 3 /
        // 4 alone would be 0 in integers.
        stack.Durability = DefinitionOf(stack).Durability * 3 / 4;
        inventory.Stacks.push_back(stack);
    }
    return inventory;
}

std::vector<protocol::InventoryItemEntry> Inventory::Page(std::uint16_t offset) const {
    Require(offset < SlotCount, RejectCode::InventoryInvalidSlot);
    std::vector<protocol::InventoryItemEntry> items;
    for (const auto& stack : Stacks) {
        // A page is a window of slots, not a number of items, so it can be short or empty while
        // later pages still hold something.
        if (stack.Slot < offset || stack.Slot >= offset + protocol::MaxInventoryPageEntries)
            continue;
        const auto definition = DefinitionOf(stack);
        items.push_back({stack.Slot, stack.InstanceId, stack.DefinitionId, stack.Quantity, definition.MaxStack,
                         definition.WeightGrams, stack.Durability, definition.Durability, definition.Binding,
                         definition.Kind});
    }
    // Moves and splits leave the list in no particular slot order.
    std::ranges::sort(items, {}, &protocol::InventoryItemEntry::Slot);
    return items;
}

void Inventory::Move(const protocol::InventoryMoveRequest& request) {
    auto& source = SourceOf(*this, request);
    auto* target = Find(*this, request.ToSlot);
    if (request.Mode == protocol::InventoryMoveMode::Move) {
        Require(target == nullptr, RejectCode::InventoryInvalidSlot);
        source.Slot = request.ToSlot;
    } else {
        Require(target != nullptr, RejectCode::InventoryItemUnavailable);
        // Only the slot numbers trade places; instance ids and durability stay with their stacks.
        if (request.Mode == protocol::InventoryMoveMode::Swap)
            std::swap(source.Slot, target->Slot);
        else
            Merge(source, *target);
    }
    // Only a merge can empty a stack. Erasing comes last because it invalidates both the source
    // and the target.
    std::erase_if(Stacks, [](const Stack& stack) { return stack.Quantity == 0; });
    ++Revision;
}

std::uint64_t Inventory::Split(const protocol::InventorySplitRequest& request) {
    auto& source = SourceOf(*this, request);
    Require(Stacks.size() < SlotCount, RejectCode::InventoryFull);
    Require(Find(*this, request.ToSlot) == nullptr, RejectCode::InventoryInvalidSlot);
    // Both parts must keep at least one piece: a stack of 50 can give away 1 to 49, and a single
    // item cannot be split.
    Require(request.Quantity > 0 && request.Quantity < source.Quantity, RejectCode::InventoryStackLimit);

    source.Quantity -= request.Quantity;
    // The new stack is built from the source before the vector grows. Afterwards the source
    // reference may dangle, so it must not be used below.
    Stacks.push_back({request.ToSlot, ++LastInstanceId, source.DefinitionId, request.Quantity});
    ++Revision;
    return LastInstanceId;
}

}  // namespace quarne::sandbox
