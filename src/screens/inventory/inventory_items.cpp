#include "screens/inventory/inventory_items.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "content/assets/server_content_catalog.hpp"

#include <utility>

namespace quarne::screens {
namespace {

using protocol::InventoryItemEntry;

bool WearsOut(const InventoryItemEntry& item) {
    return item.DurabilityMaximum != 0;
}

const content::ServerContentEntry* FindEntry(const content::ServerContentCatalog* catalog, std::uint64_t id) {
    return catalog && std::in_range<std::int32_t>(id) ? catalog->TryGet(static_cast<std::int32_t>(id)) : nullptr;
}

std::string TooltipOf(const InventoryItemEntry& item, std::string_view label) {
    const std::string durability =
        WearsOut(item) ? base::Format("\nПрочность: {0}/{1}", item.DurabilityCurrent, item.DurabilityMaximum) : "";
    const std::string_view binding =
        item.Binding == protocol::InventoryBinding::CharacterBound ? "\nПривязан к персонажу" : "";
    return base::Format("{0}\nТип: {1}\nКоличество: {2}/{3}\nВес: {4} г/шт.{5}{6}\nID: {7}", label, item.Kind,
                        item.Quantity, item.MaxStack, item.WeightGrams, durability, binding, item.InstanceId);
}

}  // namespace

ui::QuarneItemSlot::Content DescribeItem(const InventoryItemEntry& item, const content::ServerContentCatalog* catalog) {
    ui::QuarneItemSlot::Content shown{
        .ItemInstanceId = item.InstanceId, .Label = base::Format("#{0}", item.DefinitionId), .Quantity = item.Quantity};
    if (const auto* entry = FindEntry(catalog, item.DefinitionId)) {
        shown.Label = base::IsBlank(entry->DisplayName) ? entry->ContentKey : entry->DisplayName;
        shown.Icon = entry->Icon();
    }
    shown.Tooltip = TooltipOf(item, shown.Label);
    return shown;
}

ui::QuarneItemSlot::Content DescribeEmptySlot(int slot) {
    return {.Label = base::Format("{0}", slot + 1), .Tooltip = "Пустой слот"};
}

std::string DescribeInventoryRefusal(protocol::RejectCode code) {
    using enum protocol::RejectCode;
    switch (code) {
    case InventoryRevisionMismatch: return "Инвентарь изменился. Обновляю...";
    case InventoryInvalidSlot: return "Недопустимый слот";
    case InventoryIncompatibleStack: return "Эти предметы нельзя объединить";
    case InventoryStackLimit: return "Стек уже заполнен";
    case InventoryFull: return "Инвентарь заполнен";
    case InventoryItemUnavailable: return "Предмет недоступен";
    default: return base::Format("Ошибка инвентаря: {0}", code);
    }
}

protocol::InventoryMoveMode ChooseMoveMode(const InventoryItemEntry& source,
                                           const std::optional<InventoryItemEntry>& target) {
    if (!target)
        return protocol::InventoryMoveMode::Move;
    const bool merges = source.DefinitionId == target->DefinitionId && !WearsOut(source) && !WearsOut(*target);
    return merges ? protocol::InventoryMoveMode::Merge : protocol::InventoryMoveMode::Swap;
}

}  // namespace quarne::screens
