#pragma once

#include "engine/input/controls.hpp"
#include "ports/ui_input_state.hpp"
#include "ui/router/ui_layer.hpp"

#include <map>

namespace quarne::ui {

/// The one registry of the interface's layers. It draws nothing: it knows which layers are open and which is on top,
/// and derives the time scale, the cursor and the capture of gameplay input from them.
///
/// A screen's callbacks may open, close and register layers themselves.
class UiScreenRouter final : public engine::Component, public ports::IUiInputState {
public:
    UiScreenRouter() : Component(-10000) {}

    static UiScreenRouter& Instance(engine::Engine& engine);
    static void Bootstrap(engine::Engine& engine) { Instance(engine); }

    /// The layer starts closed and replaces any with its id. Its callbacks end with `owner`.
    UiLayerHandle Register(engine::Component& owner, UiLayer layer);
    void Unregister(std::string_view id);
    bool IsRegistered(std::string_view id) const { return Find(id) != nullptr; }

    /// An open layer is only brought to the top.
    void Open(std::string_view id) { Change(id, true); }
    void Close(std::string_view id) { Change(id, false); }
    void Toggle(std::string_view id) { Change(id, !IsOpen(id)); }
    /// From the top down.
    void CloseAll();
    /// Back on the top layer; false when that did nothing.
    bool TryBack();

    bool IsOpen(std::string_view id) const;
    std::optional<std::string> TopLayerId() const;
    bool IsConsoleOpen() const override { return IsOpen(UiLayerIds::Console); }
    bool IsSettingsOpen() const override { return IsOpen(UiLayerIds::Settings); }
    bool IsGameplayInputBlocked() const override { return AnyOpenLayerHas(&UiLayerOptions::BlockGameplayInput); }
    bool HasOpenLayers() const override;

    /// The cursor for as long as no layer wants it.
    void SetGameplayCursorState(engine::CursorState state);

    base::Signal<> StackChanged;

private:
    friend class UiLayerHandle;

    struct Layer {
        std::string Id;
        UiLayer Screen;
        engine::Handle<engine::Component> Owner;
        engine::Handle<engine::SceneObject> PreviousSelection;
        bool Open = false;
        std::int64_t Order = 0;
    };
    /// Shared, so that a layer outlasts its own callback even if that unregisters it.
    using LayerPointer = std::shared_ptr<Layer>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    LayerPointer Find(std::string_view id) const;
    std::vector<LayerPointer> OpenLayersFromTop() const;
    bool AnyOpenLayerHas(bool UiLayerOptions::* option) const;

    void Change(std::string_view id, bool open);
    void MakeRoomFor(const Layer& layer);
    void SetVisible(Layer& layer, bool visible);
    bool Remove(std::string_view id);
    void Prune();
    void ResetForNextScene();

    void CaptureGameplayCursor();
    void ApplyAggregateState();

    std::map<std::string, LayerPointer, std::less<>> layers;
    std::int64_t nextOrder = 0;
    engine::CursorState gameplayCursor = engine::LockedCursor;
    bool applyingState = false;
};

}  // namespace quarne::ui
