#pragma once

#include "protocol/records/inventory.hpp"

namespace quarne::sandbox {

/// A character's items. A command that raises a `Refusal` changes nothing.
struct Inventory {
    static constexpr std::uint16_t SlotCount = 60;

    struct Stack {
        std::uint16_t Slot = 0;
        std::uint64_t InstanceId = 0;
        std::uint64_t DefinitionId = 0;
        std::uint32_t Quantity = 0;
        std::uint32_t Durability = 0;

        static void Describe(auto& self, auto& json) {
            json.Field(self.Slot, "slot");
            json.Field(self.InstanceId, "instance");
            json.Field(self.DefinitionId, "definition");
            json.Field(self.Quantity, "quantity");
            json.Field(self.Durability, "durability");
        }
    };

    std::uint64_t Revision = 1;
    std::uint64_t LastInstanceId = 0;
    std::vector<Stack> Stacks;

    /// What a new character carries: every kind of item, over more than one page.
    static Inventory ForNewCharacter(std::uint64_t characterId);

    std::vector<protocol::InventoryItemEntry> Page(std::uint16_t offset) const;
    void Move(const protocol::InventoryMoveRequest& request);
    /// Returns the instance id of the new stack.
    std::uint64_t Split(const protocol::InventorySplitRequest& request);

    static void Describe(auto& self, auto& json) {
        json.Field(self.Revision, "revision");
        json.Field(self.LastInstanceId, "lastInstance");
        json.Field(self.Stacks, "stacks");
    }
};

}  // namespace quarne::sandbox
