/*
 * Defines the messages that fetch a character's inventory page by page, change it and report a
 * change. The structs are plain data with a default for each field, and a static Describe names
 * the fields to whatever wire object the caller passes in. The sequence of calls in Describe, not
 * the sequence of members, decides the order in which that object meets them, so both ends need
 * the same one. InventoryItemEntry travels inside InventoryPage; the other structs carry a
 * MessageKind of their own.
 */
#pragma once

#include "protocol/record.hpp"

namespace quarne::protocol {

// Handed to the wire object together with the items, so the limit is applied there. Nothing stops
// a caller from putting more entries into the vector itself.
inline constexpr ListBound InventoryPageBound{MaxInventoryPageEntries, "inventory_page_entries"};

// One element of InventoryPage::Items. It names its own slot, so the position in the list does not
// have to stand for it. Kind is an ordinary field here, the kind of the item, whereas in the
// message structs the same name is the MessageKind constant.
struct InventoryItemEntry {
    std::uint16_t Slot = 0;
    std::uint64_t InstanceId = 0;
    std::uint64_t DefinitionId = 0;
    std::uint32_t Quantity = 0;
    std::uint32_t MaxStack = 0;
    std::uint32_t WeightGrams = 0;
    std::uint32_t DurabilityCurrent = 0;
    std::uint32_t DurabilityMaximum = 0;
    InventoryBinding Binding = InventoryBinding::Unbound;
    InventoryItemKind Kind = InventoryItemKind::Material;

    // The type of self is deduced, so one body accepts a const entry as well as one to be filled
    // in. A field added to the struct must be added here too, or it silently stays off the wire.
    static void Describe(auto& self, auto& wire) {
        wire.Number(self.Slot, "Slot");
        wire.Number(self.InstanceId, "InstanceId");
        wire.Number(self.DefinitionId, "DefinitionId");
        wire.Number(self.Quantity, "Quantity");
        wire.Number(self.MaxStack, "MaxStack");
        wire.Number(self.WeightGrams, "WeightGrams");
        wire.Number(self.DurabilityCurrent, "DurabilityCurrent");
        wire.Number(self.DurabilityMaximum, "DurabilityMaximum");
        wire.Choice(self.Binding, "Binding");
        wire.Choice(self.Kind, "Kind");
    }
    // Compares member by member and picks up new fields without help, unlike Describe.
    bool operator==(const InventoryItemEntry&) const = default;
};

/// Asks for the page that begins at the slot `Offset`.
struct InventoryGetRequest {
    static constexpr auto Kind = MessageKind::InventoryGet;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint16_t Offset = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.Offset, "Offset");
    }
    bool operator==(const InventoryGetRequest&) const = default;
};

struct InventoryPage {
    static constexpr auto Kind = MessageKind::InventoryPage;
    std::uint64_t CharacterId = 0;
    std::uint64_t Revision = 0;
    std::uint64_t ContentRevision = 0;
    std::uint16_t SlotsTotal = 0;
    std::uint16_t Offset = 0;
    std::vector<InventoryItemEntry> Items;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.Revision, "Revision");
        wire.Number(self.ContentRevision, "ContentRevision");
        wire.Number(self.SlotsTotal, "SlotsTotal");
        wire.Number(self.Offset, "Offset");
        // The only part of variable length, placed after the fixed fields.
        wire.List(self.Items, InventoryPageBound, "Items");
    }
    bool operator==(const InventoryPage&) const = default;
};

/// Refused unless the inventory is still at `ExpectedRevision`.
struct InventoryMoveRequest {
    static constexpr auto Kind = MessageKind::InventoryMove;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t ExpectedRevision = 0;
    std::uint16_t FromSlot = 0;
    std::uint16_t ToSlot = 0;
    InventoryMoveMode Mode = InventoryMoveMode::Move;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.ExpectedRevision, "ExpectedRevision");
        wire.Number(self.FromSlot, "FromSlot");
        wire.Number(self.ToSlot, "ToSlot");
        wire.Choice(self.Mode, "Mode");
    }
    bool operator==(const InventoryMoveRequest&) const = default;
};

// Begins with the same five fields in the same order as InventoryMoveRequest, and differs only in
// its end: a Quantity sent as a number instead of a Mode sent as a choice.
struct InventorySplitRequest {
    static constexpr auto Kind = MessageKind::InventorySplit;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t ExpectedRevision = 0;
    std::uint16_t FromSlot = 0;
    std::uint16_t ToSlot = 0;
    std::uint32_t Quantity = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.ExpectedRevision, "ExpectedRevision");
        wire.Number(self.FromSlot, "FromSlot");
        wire.Number(self.ToSlot, "ToSlot");
        wire.Number(self.Quantity, "Quantity");
    }
    bool operator==(const InventorySplitRequest&) const = default;
};

// Holds no slots or quantities, so a receiver that needs the new contents has to get them from
// another message, such as an InventoryPage.
struct InventoryChanged {
    static constexpr auto Kind = MessageKind::InventoryChanged;
    std::uint64_t CharacterId = 0;
    std::uint64_t Revision = 0;
    std::uint64_t NewItemInstanceId = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.Revision, "Revision");
        wire.Number(self.NewItemInstanceId, "NewItemInstanceId");
    }
    bool operator==(const InventoryChanged&) const = default;
};

}  // namespace quarne::protocol
