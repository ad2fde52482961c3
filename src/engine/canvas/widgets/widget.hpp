#pragma once

#include "engine/canvas/events/focus.hpp"
#include "engine/canvas/events/pointer_handlers.hpp"
#include "engine/canvas/graphics/graphic.hpp"

namespace quarne::engine {

/// What the colour of a widget's target graphic is multiplied by in each state. Values above 1 brighten.
struct WidgetTints {
    Color Normal = White;
    Color Highlighted{1.25f, 1.25f, 1.25f, 1};
    Color Pressed{0.78f, 0.78f, 0.78f, 1};
    Color Selected{1.15f, 1.15f, 1.15f, 1};
    Color Disabled{0.6f, 0.6f, 0.6f, 0.55f};
    float FadeSeconds = 0.1f;
};

enum class NavigationMode { Automatic, Explicit, None };

/// Where the arrows lead from a widget: to the nearest one in that direction, to those named here, or nowhere.
struct WidgetNavigation {
    NavigationMode Mode = NavigationMode::Automatic;
    Handle<Widget> Up;
    Handle<Widget> Down;
    Handle<Widget> Left;
    Handle<Widget> Right;
};

/// A control that the player can point at and select.
class Widget : public CanvasElement, public HoverHandler, public PressHandler {
public:
    /// The widget's own flag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Shown, enabled, interactable, and in no locked `WidgetGroup`.
    bool IsUsable() const;

    bool IsSelected() const;
    void Select();

    const WidgetTints& Tints() const { return tints; }
    void SetTints(const WidgetTints& value);
    /// By default the graphic on the widget's own object.
    void SetTargetGraphic(Graphic* value);

    const WidgetNavigation& Navigation() const { return navigation; }
    void SetNavigation(const WidgetNavigation& value) { navigation = value; }
    Widget* Neighbour(FocusDirection direction) const;

    /// Shows the present state. Needed only when something outside the widget changed it.
    void RefreshLook();

protected:
    friend class Focus;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnParentChanged() override { RefreshLook(); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// A primary click submits.
    void OnClick(const PointerEvent& event) override;

    virtual void OnSelectionChanged() { RefreshLook(); }
    // These reach a usable widget only.
    virtual void OnSubmit() {}
    virtual void OnMove(FocusDirection direction);
    /// While true, the widget reads the keyboard itself, but for the up and down arrows.
    virtual bool TakesKeyboard() const { return false; }

    bool Accepts(const PointerEvent& event) const { return event.Button == PointerButton::Primary && IsUsable(); }
    /// Makes the whole rectangle take the pointer, also where nothing is to be seen.
    void CatchPointerEverywhere();

private:
    Color WantedTint() const;

    bool interactable = true;
    int hoveringPointers = 0;
    bool pressed = false;
    WidgetTints tints;
    WidgetNavigation navigation;
    Handle<Graphic> targetGraphic;
    Color fadeFrom = White;
    Color fadeTo = White;
    float fadeProgress = 1;
    std::uint64_t shownInFrame = 0;
};

}  // namespace quarne::engine
