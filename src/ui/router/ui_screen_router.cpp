/*
 * Tracks registered layers by id and orders the open ones by a rising number, the highest being on
 * top. Open, Close and Toggle end in Change, which makes room, runs the screen's callback, derives
 * the shared state again and last raises StackChanged. Because callbacks may come back into the
 * router, loops that run them walk a snapshot of shared pointers instead of the map, and Open is
 * set before a callback runs. A scene unload closes the open layers and drops those whose owner is
 * gone; a load prunes again and reapplies the state.
 */
#include "ui/router/ui_screen_router.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/canvas/events/focus.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/singleton.hpp"
#include "player/input/chat_input_capture.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "ui/router/interface_keys.hpp"

#include <algorithm>

namespace quarne::ui {

UiScreenRouter& UiScreenRouter::Instance(engine::Engine& engine) {
    return engine::EnsureSingleton<UiScreenRouter>(engine, "UiScreenRouter");
}

void UiScreenRouter::OnCreate() {
    if (!engine::ClaimSingleton(*this))
        return;
    Service<player::DesktopInputContextState>().SetUiState(this);
    Object().KeepAcrossLoads();
    CaptureGameplayCursor();
    Listen(GetScene().Unloaded, [this](const engine::SceneInfo&) { ResetForNextScene(); });
    Listen(GetScene().Loaded, [this](const engine::SceneInfo&) {
        Prune();
        ApplyAggregateState();
    });
}

void UiScreenRouter::OnUpdate() {
    HandleInterfaceKeys(*this);
}

void UiScreenRouter::OnDestroy() {
    Service<player::DesktopInputContextState>().ResetUiState(this);
}

UiLayerHandle UiScreenRouter::Register(engine::Component& owner, UiLayer layer) {
    if (base::IsBlank(layer.Id))
        throw base::InvalidArgument("id", "UI layer id is required.");
    if (!layer.SetVisible)
        throw base::InvalidArgument("setVisible");

    // Remove does not touch the shared state, so it is derived below, once the new layer is in the
    // map.
    Remove(layer.Id);
    // The layer gets its own copy of the id, since the caller's view need not outlast this call.
    const auto added = std::make_shared<Layer>(Layer{std::string(layer.Id), std::move(layer), owner});
    layers[added->Id] = added;
    ApplyAggregateState();
    return {*this, added->Id, added};
}

void UiScreenRouter::Unregister(std::string_view id) {
    if (!Remove(id))
        return;
    ApplyAggregateState();
    StackChanged.Raise();
}

bool UiScreenRouter::Remove(std::string_view id) {
    const auto layer = Find(id);
    if (!layer)
        return false;
    // Open is cleared first, so a callback that closes this same layer finds nothing left to do.
    // The local pointer keeps the layer alive until the end, even if the callback removes it.
    if (std::exchange(layer->Open, false) && layer->Owner)
        engine::Guarded(layer->Id, [&] { layer->Screen.SetVisible(false); });
    if (Find(layer->Id) == layer)  // The callback may have registered a successor.
        layers.erase(layer->Id);
    return true;
}

void UiScreenRouter::Change(std::string_view id, bool open) {
    const auto layer = Find(id);
    if (!layer) {
        base::LogWarning("UI layer '{0}' is not registered.", id);
        return;
    }
    if (layer->Open == open) {
        if (open)
            layer->Order = ++nextOrder;
        return;
    }

    // This has to come before the layer opens: once an open layer shows the cursor, the gameplay
    // cursor is no longer captured.
    if (open)
        MakeRoomFor(*layer);
    SetVisible(*layer, open);
    ApplyAggregateState();
    StackChanged.Raise();
}

void UiScreenRouter::MakeRoomFor(const Layer& layer) {
    if (layer.Screen.Options.ShowCursor)
        CaptureGameplayCursor();
    if (!layer.Screen.Options.Exclusive)
        return;
    for (const auto& other : OpenLayersFromTop()) {
        // An earlier callback in this loop may already have closed this layer, so the snapshot is
        // checked again.
        if (other->Open && !other->Screen.Options.Exclusive)
            SetVisible(*other, false);
    }
}

void UiScreenRouter::SetVisible(Layer& layer, bool visible) {
    auto& focus = Service<engine::Focus>();
    layer.Open = visible && layer.Owner;
    if (visible) {
        layer.Order = ++nextOrder;
        // The selection is noted before the callback below can move the focus, so that closing can
        // give it back.
        layer.PreviousSelection = focus.Selected();
    }
    try {
        if (layer.Owner)
            layer.Screen.SetVisible(visible);
        // Opening selects the layer's default; closing takes the remembered selection and clears
        // it, so it is used once.
        const auto selection = visible ? layer.Screen.DefaultSelection : std::exchange(layer.PreviousSelection, {});
        if (selection && selection->IsActiveInHierarchy()) {
            focus.Select(nullptr);
            focus.Select(selection.Get());
        }
    } catch (const std::exception& error) {
        // A failed callback leaves the layer closed whichever way it was going, so a broken screen
        // cannot keep the game paused or its input blocked.
        layer.Open = false;
        base::LogError("Failed to change UI layer '{0}'.\n{1}", layer.Id, error.what());
    }
}

void UiScreenRouter::CloseAll() {
    for (const auto& layer : OpenLayersFromTop()) {
        if (layer->Open)
            Close(layer->Id);
    }
}

bool UiScreenRouter::TryBack() {
    const auto open = OpenLayersFromTop();
    if (open.empty())
        return false;
    const auto& top = *open.front();
    if (top.Screen.BackRequested && top.Owner)
        top.Screen.BackRequested();
    else if (top.Screen.Options.CloseOnBack)
        Close(top.Id);
    else
        return false;
    return true;
}

bool UiScreenRouter::IsOpen(std::string_view id) const {
    const auto layer = Find(id);
    return layer && layer->Open;
}

std::optional<std::string> UiScreenRouter::TopLayerId() const {
    const auto open = OpenLayersFromTop();
    return open.empty() ? std::nullopt : std::optional(open.front()->Id);
}

bool UiScreenRouter::HasOpenLayers() const {
    return std::ranges::any_of(layers, [](const auto& entry) { return entry.second->Open; });
}

bool UiScreenRouter::AnyOpenLayerHas(bool UiLayerOptions::* option) const {
    return std::ranges::any_of(
        layers, [&](const auto& entry) { return entry.second->Open && entry.second->Screen.Options.*option; });
}

UiScreenRouter::LayerPointer UiScreenRouter::Find(std::string_view id) const {
    const auto found = layers.find(id);
    return found == layers.end() ? nullptr : found->second;
}

std::vector<UiScreenRouter::LayerPointer> UiScreenRouter::OpenLayersFromTop() const {
    std::vector<LayerPointer> open;
    for (const auto& [id, layer] : layers) {
        if (layer->Open)
            open.push_back(layer);
    }
    // If pause opens as 1, settings as 2 and pause is then opened again as 3, pause comes first.
    std::ranges::sort(open, std::greater(), &Layer::Order);
    return open;
}

void UiScreenRouter::Prune() {
    std::erase_if(layers, [](const auto& entry) { return !entry.second->Owner; });
}

void UiScreenRouter::ResetForNextScene() {
    CloseAll();
    // Layers whose owner outlives the scene stay registered for the next one.
    Prune();
    nextOrder = 0;
    SetGameplayCursorState(engine::LockedCursor);
    StackChanged.Raise();
}

void UiScreenRouter::SetGameplayCursorState(engine::CursorState state) {
    gameplayCursor = state;
    ApplyAggregateState();
}

void UiScreenRouter::CaptureGameplayCursor() {
    // While a layer shows the cursor, the input holds the free cursor. Saving that would leave the
    // cursor free in gameplay after the layer closes.
    if (!AnyOpenLayerHas(&UiLayerOptions::ShowCursor))
        gameplayCursor = Service<engine::Input>().Cursor();
}

void UiScreenRouter::ApplyAggregateState() {
    // A nested call, made while the state is being applied, returns at once instead of recursing.
    if (std::exchange(applyingState, true))
        return;
    const bool showCursor = AnyOpenLayerHas(&UiLayerOptions::ShowCursor);
    GetEngine().SetTimeScale(AnyOpenLayerHas(&UiLayerOptions::PauseGame) ? 0 : 1);
    // An exception that left this method would keep applyingState true, and later calls would then
    // return without doing anything.
    engine::Guarded(Object().Name(),
                    [&] { Service<player::ChatInputCapture>().SetUiCaptured(IsGameplayInputBlocked()); });
    Service<engine::Input>().SetCursor(showCursor ? engine::FreeCursor : gameplayCursor);
    applyingState = false;
}

}  // namespace quarne::ui
