/*
 * Checks the inventory rules directly on the data, without a server. One test runs refused
 * commands against fresh samples, the other follows items through a chain of accepted commands.
 * Commands name the revision they expect, and an accepted one raises it by one, so their order in
 * the chain matters.
 */
#include "sandbox/accounts/inventory.hpp"

#include "base/json_record.hpp"
#include "sandbox/refusal.hpp"

#include <gmock/gmock.h>

namespace quarne::sandbox {
namespace {

using enum protocol::InventoryMoveMode;
using enum RejectCode;

/// Two swords, a full and a small stack of wood, and stone.
Inventory Sample() {
    // LastInstanceId matches the highest instance id in the list, so the next new stack gets 6.
    return {.Revision = 5,
            .LastInstanceId = 5,
            .Stacks = {{0, 1, 1001, 1}, {1, 2, 1001, 1}, {2, 3, 1008, 50}, {3, 4, 1008, 20}, {4, 5, 1009, 7}}};
}

TEST(Inventory, ARefusedCommandChangesNothing) {
    const auto move = [](std::uint64_t revision, std::uint16_t from, std::uint16_t to, auto mode) {
        return [=](Inventory& inventory) { inventory.Move({{}, 0, revision, from, to, mode}); };
    };
    const auto split = [](std::uint16_t from, std::uint16_t to, std::uint32_t quantity) {
        return [=](Inventory& inventory) { inventory.Split({{}, 0, 5, from, to, quantity}); };
    };
    // SlotCount is one past the last slot. The two swords share an item number and still do not
    // merge. Splitting 7 off the 7 stones would leave nothing behind, so that is refused as well.
    const std::pair<std::function<void(Inventory&)>, RejectCode> cases[] = {
        {move(4, 0, 9, Move), InventoryRevisionMismatch},
        {move(5, 0, Inventory::SlotCount, Move), InventoryInvalidSlot},
        {move(5, 0, 1, Move), InventoryInvalidSlot},
        {move(5, 3, 3, Merge), InventoryInvalidSlot},
        {move(5, 9, 10, Move), InventoryItemUnavailable},
        {move(5, 0, 9, Swap), InventoryItemUnavailable},
        {move(5, 4, 3, Merge), InventoryIncompatibleStack},
        {move(5, 0, 1, Merge), InventoryIncompatibleStack},
        {move(5, 3, 2, Merge), InventoryStackLimit},
        {split(4, 9, 7), InventoryStackLimit},
        {split(4, 3, 1), InventoryInvalidSlot},
    };
    for (const auto& [command, code] : cases) {
        auto inventory = Sample();
        EXPECT_EQ(RefusalOf([&] { command(inventory); }), code);
        EXPECT_EQ(base::ToJson(inventory), base::ToJson(Sample()));
    }
}

TEST(Inventory, MergingAndSplittingNeitherMakeNorLoseItems) {
    auto inventory = Sample();
    // Slot 3 fills from 20 to 50 and slot 2 keeps 20. The split then leaves 4 stones in slot 4 and
    // puts 3 in slot 30, the merge makes them 7 again, and the swap brings them to slot 0. The
    // revision goes 5, 6, 7, 8 on the way.
    inventory.Move({{}, 0, 5, 2, 3, Merge});
    EXPECT_EQ(inventory.Split({{}, 0, 6, 4, 30, 3}), 6U);
    EXPECT_EQ(inventory.Page(24).at(0).Quantity, 3U);
    inventory.Move({{}, 0, 7, 30, 4, Merge});
    inventory.Move({{}, 0, 8, 4, 0, Swap});

    std::vector<std::uint32_t> quantities;
    for (const auto& item : inventory.Page(0))
        quantities.push_back(item.Quantity);
    EXPECT_THAT(quantities, testing::ElementsAre(7, 1, 20, 50, 1));
    EXPECT_THAT(inventory.Page(24), testing::IsEmpty());
}

}  // namespace
}  // namespace quarne::sandbox
