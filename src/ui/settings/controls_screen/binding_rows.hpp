#pragma once

#include "engine/scene/component.hpp"
#include "player/bindings/game_binding_action.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace quarne::engine {
class Button;
class PlayerInput;
}  // namespace quarne::engine

namespace quarne::ui {

/// Adds to a setting row the button that shows a binding and, once clicked, waits for a new one. The wait ends with
/// the row: hiding or destroying it cancels, so that no later press rebinds unseen.
class BindingRow : public engine::Component {
public:
    struct Options {
        float ButtonWidth = 0;
        bool HasResetButton = false;
        std::function<void()> Changed;
    };

    /// Shows the present bindings in every row of the object's tree, since a change in one may swap with another.
    static void RefreshAll(engine::SceneObject& anyObject);

protected:
    BindingRow(Options rowOptions, std::string_view promptKey) : options(std::move(rowOptions)), prompt(promptKey) {}

    virtual std::string DisplayText() const = 0;
    virtual bool CanCapture() const { return true; }
    virtual bool CanReset() const { return true; }
    /// Ends in one call of `FinishCapture`.
    virtual void BeginCapture() = 0;
    virtual void CancelCapture() = 0;
    virtual void ResetBinding() = 0;

    void FinishCapture(bool rebound);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

    engine::Button& AddButton(std::string_view label, float width, std::function<void()> action);
    void Refresh();
    void StartWaiting();
    void ReportChange();

    Options options;
    std::string_view prompt;
    engine::Handle<engine::Button> bindingButton;
    engine::Handle<engine::Button> resetButton;
    bool waiting = false;
};

/// The player gets every change at once, since even the key of a window may swap with a movement key.
class KeyBindingRow final : public BindingRow {
public:
    KeyBindingRow(Options rowOptions, player::GameBindingAction boundAction);

private:
    std::string DisplayText() const override;
    void BeginCapture() override;
    void CancelCapture() override;
    void ResetBinding() override;

    player::GameBindingAction action;
};

/// Without a player it shows a dash and cannot be changed.
class GamepadBindingRow final : public BindingRow {
public:
    GamepadBindingRow(Options rowOptions, engine::PlayerInput* player, std::string_view boundAction);

private:
    std::string DisplayText() const override;
    bool CanCapture() const override;
    bool CanReset() const override;
    void BeginCapture() override;
    void CancelCapture() override;
    void ResetBinding() override;

    engine::Handle<engine::PlayerInput> playerInput;
    std::string actionName;
};

}  // namespace quarne::ui
