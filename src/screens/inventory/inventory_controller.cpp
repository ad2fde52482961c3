/*
 * Turns clicks, drags and the inventory key into requests to the port, and the port's events into
 * a redrawn window. A move or split changes no slot here: the server's notice of a change leads to
 * a new page request, and the page's arrival leads to Redraw. Opening and closing go through the
 * router's layer, whose callback SetVisible shows the window and captures the chat input. The
 * field offset ties requests, paging and drawing to the same page.
 */
#include "screens/inventory/inventory_controller.hpp"

#include "base/format.hpp"
#include "content/assets/server_content_catalog.hpp"
#include "engine/scene/singleton.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "player/input/chat_input_capture.hpp"
#include "screens/inventory/inventory_items.hpp"
#include "screens/inventory/inventory_window.hpp"
#include "ui/router/ui_screen_router.hpp"

namespace quarne::screens {
namespace {

constexpr int PageSize = InventoryWindow::PageSize;

}  // namespace

InventoryController& InventoryController::EnsureCreated(engine::Engine& engine,
                                                        std::shared_ptr<ports::IInventoryNetworkPort> inventory) {
    auto& controller = engine::EnsureSingleton<InventoryController>(engine, "InventoryController");
    controller.Initialize(std::move(inventory));
    return controller;
}

void InventoryController::OnCreate() {
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();

    window = Object().AddChild<InventoryWindow>("InventoryCanvas");
    // Stays hidden until the router calls SetVisible.
    window->Object().SetActive(false);
    // Closes the layer and not the window, so that the router's state, the window and the chat
    // capture change together.
    Listen(window->CloseClicked, [this] { layer.Close(); });
    Listen(window->PageTurned, [this](int direction) { TurnPage(direction); });
    Listen(window->SlotClicked, [this](std::uint16_t slot) { OnSlotClicked(slot); });
    Listen(window->SlotRightClicked, [this](std::uint16_t slot) { Split(slot); });
    // A drag names both slots itself, so it goes straight to the move without touching the
    // selection.
    Listen(window->SlotDragged, [this](std::uint16_t source, std::uint16_t target) { SubmitMove(source, target); });
    Redraw();

    layer = ui::UiScreenRouter::Instance(GetEngine())
                .Register(*this, {.Id = ui::UiLayerIds::Inventory,
                                  .Options = ui::UiLayerOptions::Window,
                                  .SetVisible = [this](bool visible) { SetVisible(visible); }});
}

void InventoryController::OnDestroy() {
    portEvents.Clear();
    // Gives back the capture that SetVisible took, and asks the layer before it is disposed of.
    if (layer.IsOpen())
        Service<player::ChatInputCapture>().SetInventoryCaptured(false);
    layer.Dispose();
}

void InventoryController::Initialize(std::shared_ptr<ports::IInventoryNetworkPort> inventory) {
    // The same port again is ignored; for another, the old subscriptions are dropped first, so
    // that only one port's events arrive.
    if (inventory == runtime)
        return;
    portEvents.Clear();
    runtime = std::move(inventory);
    if (!runtime)
        return;
    portEvents += runtime->InventoryReceived().Subscribe([this](const auto& page) { OnPageReceived(page); });
    portEvents += runtime->InventoryChanged().Subscribe([this](const auto& change) { OnInventoryChanged(change); });
    portEvents += runtime->RequestRejected().Subscribe([this](const auto& rejection) { OnRejected(rejection); });
    portEvents += runtime->WorldReset().Subscribe([this] { OnWorldReset(); });
}

void InventoryController::OnUpdate() {
    if (!Service<player::GameKeyBindings>().WasPressedThisFrame(player::GameBindingAction::Inventory))
        return;
    // Closing is possible in any state, while opening needs a world.
    if (layer.IsOpen())
        layer.Close();
    else if (IsInWorld())
        layer.Open();
}

void InventoryController::SetVisible(bool visible) {
    window->Object().SetActive(visible);
    Service<player::ChatInputCapture>().SetInventoryCaptured(visible);
    if (!visible)
        Select(std::nullopt);
    else if (IsInWorld())
        LoadPage();
    else
        layer.Close();
}

void InventoryController::OnPageReceived(const protocol::InventoryPage& page) {
    // A page that arrives after the player has left the world is dropped.
    if (!IsInWorld())
        return;
    // Takes over the page that the server really sent, so that later requests and Redraw refer to
    // it. Only the offset and the item count come from the event; Redraw reads the items from the
    // port.
    offset = page.Offset;
    const auto state = runtime->InventoryState();
    window->SetStatus(base::Format("{0} предметов", page.Items.size()));
    window->SetRevision(base::Format("rev {0} · content {1}", state.Revision, state.ContentRevision));
    Redraw();
}

void InventoryController::OnInventoryChanged(const protocol::InventoryChanged& change) {
    if (change.CharacterId == 0 || !IsInWorld())
        return;
    window->SetStatus("Сохранено");
    Select(std::nullopt);
    // The event does not redraw the slots itself; the requested page does so when it arrives.
    runtime->RequestInventory(offset);
}

void InventoryController::OnRejected(const ports::ZeltoRejection& rejection) {
    if (!layer.IsOpen() || rejection.Kind != protocol::MessageKind::InventoryRejected)
        return;
    window->SetStatus(DescribeInventoryRefusal(rejection.Code));
    // The move or split was based on an outdated revision, so the page is fetched again. The
    // player has to repeat the action, since nothing resends it.
    if (rejection.Code == protocol::RejectCode::InventoryRevisionMismatch)
        runtime->RequestInventory(offset);
}

void InventoryController::OnWorldReset() {
    // Reset before Redraw, which would otherwise draw the old world's page.
    offset = 0;
    layer.Close();
    Redraw();
}

void InventoryController::TurnPage(int direction) {
    if (!runtime)
        return;
    const int lastSlot = runtime->InventoryState().SlotsTotal - 1;
    const int wanted = engine::Clamp(offset + PageSize * direction, 0, lastSlot);
    // Rounds down to the start of a page. If a page had 20 slots and the inventory 50, one step on
    // from 40 would want 60, be limited to 49 and end at 40 again.
    offset = static_cast<std::uint16_t>(wanted - wanted % PageSize);
    LoadPage();
}

void InventoryController::OnSlotClicked(std::uint16_t slot) {
    // Works on a copy, because Select clears the field before the move is sent. The first click
    // picks a slot that holds an item, the second names the target, and a second click on the same
    // slot only clears the choice.
    if (const auto source = selectedSlot) {
        Select(std::nullopt);
        if (*source != slot)
            SubmitMove(*source, slot);
    } else if (runtime && runtime->TryGetInventoryItem(slot)) {
        Select(slot);
    }
}

void InventoryController::SubmitMove(std::uint16_t source, std::uint16_t target) {
    if (!runtime)
        return;
    const auto state = runtime->InventoryState();
    const auto item = runtime->TryGetInventoryItem(source);
    // A move has to name the revision it is based on, so nothing is sent before a valid state with
    // a revision other than 0 is known, nor for an empty source.
    if (!state.IsValid || state.Revision == 0 || !item)
        return;
    // The target's content, which may be empty, takes part in the choice between merging and other
    // moves.
    const auto mode = ChooseMoveMode(*item, runtime->TryGetInventoryItem(target));
    window->SetStatus(mode == protocol::InventoryMoveMode::Merge ? "Объединение..." : "Перемещение...");
    runtime->MoveInventory(state.Revision, source, target, mode);
}

void InventoryController::Split(std::uint16_t slot) {
    const auto item = runtime ? runtime->TryGetInventoryItem(slot) : std::nullopt;
    // A single item cannot be divided. This also covers a missing port, for which item is empty,
    // so the code below may use runtime freely.
    if (!item || item->Quantity <= 1)
        return;
    const auto target = FirstFreeSlotOnPage();
    if (!target) {
        window->SetStatus("Нет свободного слота для разделения");
        return;
    }
    // Rounds down, so a stack of 7 asks for 3. With at least 2 items the result is never 0.
    const auto half = item->Quantity / 2;
    window->SetStatus(base::Format("Разделение ×{0}...", half));
    runtime->SplitInventory(runtime->InventoryState().Revision, slot, *target, half);
}

// Needs a port, which Split has checked. The search ends with the shown page or with the
// inventory, whichever comes first, so a free slot on another page is not found.
std::optional<std::uint16_t> InventoryController::FirstFreeSlotOnPage() const {
    const auto first = window->FirstShownSlot();
    const auto total = runtime->InventoryState().SlotsTotal;
    for (auto slot = first; slot < total && slot - first < PageSize; ++slot) {
        if (!runtime->TryGetInventoryItem(slot))
            return slot;
    }
    return std::nullopt;
}

// Callers make sure that there is a port. The status stays until the page or a refusal replaces
// it.
void InventoryController::LoadPage() {
    window->SetStatus("Загрузка...");
    runtime->RequestInventory(offset);
}

void InventoryController::Redraw() {
    const int total = runtime ? runtime->InventoryState().SlotsTotal : 0;
    // The last page may be short: with 50 slots and pages of 20, offset 40 leaves 10. An offset
    // beyond the total gives 0 and not a negative count.
    const auto slotsOnPage = static_cast<std::uint16_t>(engine::Clamp(total - offset, 0, PageSize));

    // Until the size of the inventory is known, a whole page of empty slots stands in for it.
    std::vector<ui::QuarneItemSlot::Content> contents;
    for (int cell = 0; cell < (total == 0 ? PageSize : slotsOnPage); ++cell)
        contents.push_back(DescribeEmptySlot(offset + cell));
    if (runtime) {
        for (const auto& item : runtime->GetInventoryItems(offset, slotsOnPage)) {
            // Loaded when the first item has to be described, and kept for later pages.
            if (!catalog)
                catalog = content::ServerContentCatalog::Load(GetEngine());
            // Cells count from the start of the page, so slot 43 at offset 40 is cell 3. A slot
            // outside the page makes at() throw instead of writing past the vector.
            contents.at(static_cast<std::size_t>(item.Slot - offset)) = DescribeItem(item, catalog.get());
        }
    }

    window->ShowPage(offset, std::move(contents));
    window->SetPaging(offset != 0, offset + PageSize < total);
    // The cells may now hold other items, so a source chosen before the redraw must not carry over
    // into a move.
    Select(std::nullopt);
}

// The one place that sets selectedSlot, so that the field and the mark in the window agree.
void InventoryController::Select(std::optional<std::uint16_t> slot) {
    selectedSlot = slot;
    window->MarkSelected(slot);
}

}  // namespace quarne::screens
