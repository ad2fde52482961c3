#pragma once

#include "protocol/records/inventory.hpp"
#include "ui/items/quarne_item_slot.hpp"

namespace quarne::content {
class ServerContentCatalog;
}

/// What the inventory window says about items, and how it moves them.
namespace quarne::screens {

/// The item's name, icon, quantity and tooltip. One that the catalogue does not know is called by its number.
ui::QuarneItemSlot::Content DescribeItem(const protocol::InventoryItemEntry& item,
                                         const content::ServerContentCatalog* catalog);
ui::QuarneItemSlot::Content DescribeEmptySlot(int slot);
std::string DescribeInventoryRefusal(protocol::RejectCode code);

/// Stacks of one kind merge, unless either can wear out; all others change places.
protocol::InventoryMoveMode ChooseMoveMode(const protocol::InventoryItemEntry& source,
                                           const std::optional<protocol::InventoryItemEntry>& target);

}  // namespace quarne::screens
