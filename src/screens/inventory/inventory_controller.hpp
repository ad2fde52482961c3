#pragma once

#include "engine/assets/asset.hpp"
#include "ports/inventory_network_port.hpp"
#include "ui/router/ui_layer.hpp"

namespace quarne::content {
class ServerContentCatalog;
}

namespace quarne::screens {

class InventoryWindow;

/// Connects the inventory window to the server. It keeps no items and changes none: it asks for moves and splits, and
/// draws the page that the server answers with.
class InventoryController final : public engine::Component {
public:
    InventoryController() : Component(-200) {}

    /// The one controller, which outlasts scene loads, bound to this port.
    static InventoryController& EnsureCreated(engine::Engine& engine,
                                              std::shared_ptr<ports::IInventoryNetworkPort> inventory);
    /// Leaves the port that it had. Without one the window does not open.
    void Initialize(std::shared_ptr<ports::IInventoryNetworkPort> inventory);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void SetVisible(bool visible);
    bool IsInWorld() const { return runtime && runtime->IsInWorld(); }

    void OnPageReceived(const protocol::InventoryPage& page);
    void OnInventoryChanged(const protocol::InventoryChanged& change);
    void OnRejected(const ports::ZeltoRejection& rejection);
    void OnWorldReset();

    void TurnPage(int direction);
    void OnSlotClicked(std::uint16_t slot);
    void SubmitMove(std::uint16_t source, std::uint16_t target);
    void Split(std::uint16_t slot);
    std::optional<std::uint16_t> FirstFreeSlotOnPage() const;

    void LoadPage();
    void Redraw();
    void Select(std::optional<std::uint16_t> slot);

    std::shared_ptr<ports::IInventoryNetworkPort> runtime;
    base::Subscriptions portEvents;
    engine::Asset<content::ServerContentCatalog> catalog;
    engine::Handle<InventoryWindow> window;
    ui::UiLayerHandle layer;
    /// The first slot of the page that was last asked for or received.
    std::uint16_t offset = 0;
    /// The source of a move, chosen by a first click.
    std::optional<std::uint16_t> selectedSlot;
};

}  // namespace quarne::screens
