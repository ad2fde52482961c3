/*
 * Keeps one selected object and passes moves and submits on to its widget. `Dispatch` reads a
 * direction, makes the selection visible if there was one, and then calls either `OnSubmit` or
 * `OnMove`; choosing the next widget is left to the widget. A pointer press comes in through
 * `FollowPress`, which hides the selection mark again. `shown` also decides whether a new
 * selection is scrolled into view.
 */
#include "engine/canvas/events/focus.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_system.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/input/input.hpp"

namespace quarne::engine {

namespace {

constexpr double FirstRepeatSeconds = 0.4;
constexpr double RepeatSeconds = 0.1;
constexpr float StickThreshold = 0.6f;

struct MoveControls {
    FocusDirection Direction;
    Key Arrow;
    GamepadButton Pad;
};

// The order is a priority: `ReadMove` takes the first direction that is pressed or held.
constexpr MoveControls Moves[] = {
    {FocusDirection::Up, Key::UpArrow, GamepadButton::DpadUp},
    {FocusDirection::Down, Key::DownArrow, GamepadButton::DpadDown},
    {FocusDirection::Left, Key::LeftArrow, GamepadButton::DpadLeft},
    {FocusDirection::Right, Key::RightArrow, GamepadButton::DpadRight},
};

}  // namespace

Vec2 VectorOf(FocusDirection direction) {
    // Indexed by the enum's value, so the order must match `FocusDirection`.
    constexpr Vec2 Vectors[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return Vectors[static_cast<std::size_t>(direction)];
}

void Focus::Select(SceneObject* object) {
    if (selected == object)
        return;
    auto* before = SelectedWidget();
    selected = object;
    // Both widgets are told after `selected` has changed, so the old one already finds itself
    // deselected.
    for (auto* widget : {before, SelectedWidget()}) {
        if (widget)
            widget->OnSelectionChanged();
    }
    if (shown)
        RevealSelection();
}

void Focus::RevealSelection() const {
    const auto* widget = SelectedWidget();
    if (auto* view = widget && widget->IsUsable() ? widget->Object().GetInParents<ScrollView>() : nullptr)
        view->Reveal(widget->GetRect());
}

Widget* Focus::SelectedWidget() const {
    return selected ? selected->Get<Widget>() : nullptr;
}

std::vector<Widget*> Focus::ActiveWidgets() const {
    std::vector<Widget*> widgets;
    for (const auto* canvas : engine.Service<CanvasSystem>().Canvases()) {
        for (auto* widget : canvas->Object().GetAllInChildren<Widget>()) {
            // A canvas nested below another is searched from both. Counting a widget only for its
            // nearest canvas keeps it from being listed twice.
            if (widget->IsEnabled() && widget->GetRect().GetCanvas() == canvas)
                widgets.push_back(widget);
        }
    }
    return widgets;
}

bool Focus::IsTyping() const {
    const auto* widget = SelectedWidget();
    return widget && widget->TakesKeyboard();
}

bool Focus::HasKeyboard() const {
    const auto* overlay = engine.FindService<Overlay>();
    return !overlay || !overlay->TakesKeyboard();
}

void Focus::FollowPress(SceneObject* pressed) {
    // Hidden first, so that the `Select` below does not scroll a view under the pointer.
    SetShown(false);
    const auto* widget = pressed ? pressed->GetInParents<Widget>() : nullptr;
    const bool selectable = widget && widget->IsUsable() && widget->Navigation().Mode != NavigationMode::None;
    // A press on nothing, or on a widget that cannot be selected, clears the selection. Only a
    // press on the widget that is already selected leaves it alone.
    if (selectable || !widget || !widget->IsSelected())
        Select(selectable ? &widget->Object() : nullptr);
}

void Focus::SetShown(bool value) {
    // The exchange comes before the test of `widget`, so the value is stored even when nothing is
    // selected.
    if (auto* widget = SelectedWidget(); std::exchange(shown, value) != value && widget)
        widget->RefreshLook();
}

void Focus::Dispatch() {
    const auto& input = engine.Service<Input>();
    if (input.IsCursorLocked() || !HasKeyboard())
        return;
    // Read even without a usable widget, so that the repeat timing keeps up with the keys.
    const auto move = ReadMove();
    if (move || input.WasPressed(Key::Tab))
        SetShown(true);

    auto* widget = SelectedWidget();
    if (!widget || !widget->IsUsable())
        return;
    const bool submitKey =
        input.WasPressed(Key::Enter) || input.WasPressed(Key::NumpadEnter) || input.WasPressed(Key::Space);
    // Enter and Space do not submit while typing, but the gamepad button does. A submit wins over
    // a move of the same frame, which is then dropped.
    if ((submitKey && !IsTyping()) || input.WasPressed(GamepadButton::South))
        widget->OnSubmit();
    else if (move)
        widget->OnMove(*move);
}

std::optional<FocusDirection> Focus::ReadMove() {
    const auto& input = engine.Service<Input>();
    const double now = engine.Time().UnscaledNow;
    const auto heldBefore = std::exchange(heldDirection, std::nullopt);
    for (const auto& [direction, arrow, pad] : Moves) {
        const bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
        // While typing, the left and right arrows do not move the selection; the pad and the stick
        // still do.
        const bool readsArrow = !sideways || !IsTyping();
        const bool pressed = (readsArrow && input.WasPressed(arrow)) || input.WasPressed(pad);
        // A stick at (0.7, 0.7) passes the threshold for both up and right; up comes first in the
        // list and wins.
        const bool held = (readsArrow && input.IsHeld(arrow)) || input.IsHeld(pad) ||
                          glm::dot(input.Stick(GamepadStick::Left), VectorOf(direction)) > StickThreshold;
        if (!pressed && !held)
            continue;

        heldDirection = direction;
        // A fresh press moves at once. The stick has no press, so its first frame counts as new
        // because the direction differs from the one held before.
        const bool repeats = !pressed && heldBefore == direction;
        // Leaving the loop, rather than trying the next direction, keeps a second held key from
        // cutting in during the wait.
        if (repeats && now < nextRepeatAt)
            break;
        // Held from time 0, a direction moves at 0, then at about 0.4, 0.5 and 0.6 seconds, each
        // at the first frame that is due.
        nextRepeatAt = now + (repeats ? RepeatSeconds : FirstRepeatSeconds);
        return direction;
    }
    return std::nullopt;
}

}  // namespace quarne::engine
