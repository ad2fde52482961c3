#pragma once

#include "engine/assets/asset.hpp"
#include "engine/canvas/canvas_element.hpp"
#include "engine/canvas/events/pointer_handlers.hpp"

namespace quarne::engine {
class Button;
class CanvasImage;
struct Sprite;
class Text;
}  // namespace quarne::engine

namespace quarne::ui {

/// A button in the theme's colours, with hover and click sounds of its own. It adds the image, the engine's button and
/// the caption that its object lacks.
class QuarneButton : public engine::CanvasElement, public engine::HoverHandler {
public:
    /// From now on a click runs only this action, if there is one, and then plays the click sound.
    virtual void Configure(std::string_view text, std::function<void()> action);
    void SetText(std::string_view text);
    /// From now on a click runs only this action, in silence.
    void SetAction(std::function<void()> action);
    /// Locks the button and shows the text, unless that is blank. Unlocking does not bring the old caption back.
    void SetBusy(bool busy, std::string_view busyText = "Загрузка...");

    bool IsInteractable() const;
    void SetInteractable(bool value);
    /// Marks the chosen one of several. This has nothing to do with the keyboard's focus.
    bool IsSelected() const { return selected; }
    void SetSelected(bool value);
    virtual void RefreshVisual();

    engine::Button& Button() const { return *button; }
    engine::Text& Label() const { return *label; }

protected:
    void OnCreate() override;
    void OnPointerEnter(const engine::PointerEvent& event) override;

private:
    engine::Handle<engine::CanvasImage> background;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> label;
    bool selected = false;
};

/// A button with a picture at its left edge, which is hidden until it is given one.
class QuarneIconButton final : public QuarneButton {
public:
    engine::CanvasImage& Icon() const { return *icon; }
    void SetIcon(engine::Asset<engine::Sprite> sprite, bool preserveAspect = true);
    void SetLabelVisible(bool visible);

private:
    void OnCreate() override;

    engine::Handle<engine::CanvasImage> icon;
};

}  // namespace quarne::ui
