#pragma once

#include "engine/scene/scene_object.hpp"

namespace quarne::ui {

class UiScreenRouter;

namespace UiLayerIds {
inline constexpr std::string_view Pause = "pause";
inline constexpr std::string_view Settings = "settings";
inline constexpr std::string_view Chat = "game.chat";
inline constexpr std::string_view Console = "game.console";
inline constexpr std::string_view Inventory = "game.inventory";
inline constexpr std::string_view Party = "game.party";
inline constexpr std::string_view ConfirmationDialog = "modal.confirmation";
inline constexpr std::string_view Loading = "system.loading";
inline constexpr std::string_view Diagnostics = "game.diagnostics";
inline constexpr std::string_view PlayerBuilding = "game.build.player";
inline constexpr std::string_view AdminWorldObjects = "game.build.admin";
}  // namespace UiLayerIds

/// What holds while a layer is open.
struct UiLayerOptions {
    bool ShowCursor = false;
    bool BlockGameplayInput = false;
    bool PauseGame = false;
    /// For a layer without a Back handler.
    bool CloseOnBack = false;
    /// Opening it closes every layer that is not exclusive itself.
    bool Exclusive = false;

    static const UiLayerOptions Window, FullscreenMenu, ModalDialog, BlockingOverlay;
};

inline constexpr UiLayerOptions UiLayerOptions::Window{
    .ShowCursor = true, .BlockGameplayInput = true, .CloseOnBack = true};
inline constexpr UiLayerOptions UiLayerOptions::FullscreenMenu{
    .ShowCursor = true, .BlockGameplayInput = true, .PauseGame = true, .CloseOnBack = true, .Exclusive = true};
inline constexpr UiLayerOptions UiLayerOptions::ModalDialog{
    .ShowCursor = true, .BlockGameplayInput = true, .PauseGame = true, .CloseOnBack = true};
inline constexpr UiLayerOptions UiLayerOptions::BlockingOverlay{.BlockGameplayInput = true, .PauseGame = true};

/// What a screen tells the router about itself. Only the id and `SetVisible` are required.
struct UiLayer {
    std::string_view Id;
    UiLayerOptions Options;
    std::function<void(bool)> SetVisible;
    std::function<void()> BackRequested;
    engine::Handle<engine::SceneObject> DefaultSelection;
};

/// Keeps one layer registered. Once another has taken the layer's id, the handle no longer does anything.
class [[nodiscard]] UiLayerHandle {
public:
    UiLayerHandle() = default;
    UiLayerHandle(UiScreenRouter& registeredWith, std::string_view layerId, std::weak_ptr<void> layer);
    UiLayerHandle(UiLayerHandle&&) noexcept = default;
    UiLayerHandle& operator=(UiLayerHandle&& other) noexcept;
    ~UiLayerHandle() { Dispose(); }

    const std::string& Id() const { return id; }
    bool IsRegistered() const;
    bool IsOpen() const;
    void Open() const;
    void Close() const;
    void Dispose();

private:
    engine::Handle<UiScreenRouter> router;
    std::string id;
    std::weak_ptr<void> registration;
};

}  // namespace quarne::ui
