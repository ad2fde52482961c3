/*
 * Flips the group's interactable flag and, only on a real change, has the widgets in its children
 * refresh their look.
 */
#include "engine/canvas/widget_group.hpp"

#include "engine/canvas/widgets/widget.hpp"

namespace quarne::engine {

void WidgetGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value)
        return;
    for (auto* widget : Object().GetAllInChildren<Widget>())
        widget->RefreshLook();
}

}  // namespace quarne::engine
