#pragma once

#include "ui/router/ui_layer.hpp"

namespace quarne::engine {
class Text;
}

namespace quarne::ui {

/// The one yes-or-no question that goes over any screen. It is a layer of the router, so it pauses the game, and Back
/// cancels it. It has closed by the time the chosen action runs, so that action may ask again.
class UiConfirmationDialog final : public engine::Component {
public:
    using Action = std::function<void()>;

    UiConfirmationDialog() : Component(-8500) {}

    static UiConfirmationDialog& EnsureInstance(engine::Engine& engine);
    static void Bootstrap(engine::Engine& engine) { EnsureInstance(engine); }

    /// Replaces a question that is still open. Either action may be empty.
    static void Show(engine::Engine& engine, std::string_view titleKey, std::string_view messageKey, Action onConfirm,
                     Action onCancel = {});
    /// Runs neither action.
    static void Close(engine::Engine& engine);
    static bool IsOpen(const engine::Engine& engine);

    void Confirm() { Answer(std::move(confirmAction)); }
    void Cancel() { Answer(std::move(cancelAction)); }
    void ClearActions();

private:
    void OnCreate() override;
    void OnDestroy() override { layer.Dispose(); }
    engine::SceneObject& BuildPanel();
    void BuildContents(engine::SceneObject& panel);
    void Answer(Action chosen);

    UiLayerHandle layer;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> message;
    engine::Handle<engine::SceneObject> cancelButton;
    Action confirmAction;
    Action cancelAction;
};

}  // namespace quarne::ui
