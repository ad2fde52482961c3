/*
 * Turns this frame's key presses into calls on the screen router or the focus. The current input
 * context picks the branch: gameplay has its own keys, while other contexts share Back, and
 * Tab-like cycling is left out for the console. At most one branch acts in a frame.
 */
#include "ui/router/interface_keys.hpp"

#include "engine/canvas/events/focus.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/input/input.hpp"
#include "player/bindings/desktop_input_profile_store.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <algorithm>

namespace quarne::ui {
namespace {

void MoveFocus(engine::Focus& focus, bool backwards) {
    auto widgets = focus.ActiveWidgets();
    if (backwards)
        std::ranges::reverse(widgets);
    const auto selected = std::ranges::find_if(
        widgets, [&](const engine::Widget* widget) { return &widget->Object() == focus.Selected(); });
    // Rotating puts the widget after the selected one first and the selected one last. With A, B,
    // C and B selected the order becomes C, A, B, or A, C, B backwards. Without a selection the
    // search starts at the first widget of the list.
    if (selected != widgets.end())
        std::ranges::rotate(widgets, selected + 1);
    if (const auto next = std::ranges::find_if(widgets, &engine::Widget::IsInteractable); next != widgets.end())
        focus.Select(&(*next)->Object());
}

void HandleGameplayKeys(UiScreenRouter& router) {
    const auto& keys = router.Service<player::GameKeyBindings>();
    if (keys.WasPressedThisFrame(player::GameBindingAction::Console)) {
        if (router.IsRegistered(UiLayerIds::Console))
            router.Toggle(UiLayerIds::Console);
    } else if (keys.WasPressedThisFrame(player::GameBindingAction::Pause)) {
        // A layer can be open in gameplay too, so the top one gets Back first. Pause opens only if
        // there is none or it ignores Back.
        if (!router.TryBack() && router.IsRegistered(UiLayerIds::Pause))
            router.Open(UiLayerIds::Pause);
    }
}

}  // namespace

void HandleInterfaceKeys(UiScreenRouter& router) {
    using player::DesktopContextAction;
    using player::DesktopInputContext;

    const auto context = router.Service<player::DesktopInputContextState>().Current();
    const auto wasPressed = [&](DesktopContextAction action) {
        return router.Service<player::DesktopInputProfileStore>().WasPressedThisFrame(context, action);
    };
    if (context == DesktopInputContext::Gameplay)
        HandleGameplayKeys(router);
    else if (context != DesktopInputContext::Console && wasPressed(DesktopContextAction::NextControl))
        MoveFocus(router.Service<engine::Focus>(), router.Service<engine::Input>().Modifiers().Shift);
    else if (wasPressed(DesktopContextAction::Back) ||
             router.Service<engine::Input>().WasPressed(engine::GamepadButton::East))
        router.TryBack();
}

}  // namespace quarne::ui
