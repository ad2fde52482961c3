/*
 * Finds the behaviours marked as local-only and switches them as a group. Suspending remembers
 * which ones were on, and resuming enables just those, so the two calls work as a pair around the
 * remembered list.
 */
#include "player/presentation/local_player_control_scope.hpp"

#include "engine/input/player_input.hpp"
#include "player/player_contracts.hpp"

#include <algorithm>

namespace quarne::player {

std::vector<engine::Component*> LocalOnlyBehavioursOf(const engine::SceneObject& root) {
    auto behaviours = root.GetAllInChildren<engine::Component>(engine::Search::All);
    std::erase_if(behaviours, [](auto* behaviour) { return !dynamic_cast<ILocalPlayerOwnedBehaviour*>(behaviour); });
    return behaviours;
}

void LocalPlayerControlScope::Refresh() {
    const auto found = LocalOnlyBehavioursOf(Object());
    ownedBehaviours.assign(found.begin(), found.end());
}

void LocalPlayerControlScope::SetEnabled(bool enabled) {
    // An empty list may only mean that the behaviours were not there yet at creation.
    if (ownedBehaviours.empty())
        Refresh();
    if (enabled)
        Resume();
    else
        Suspend();
    // The input is set directly to the requested state, with no memory of what it was before.
    if (auto* input = Object().GetInChildren<engine::PlayerInput>(engine::Search::All))
        input->SetInputActive(enabled);
}

// Suspending twice is harmless to the list: behaviours already off are not noted again, and those
// noted earlier stay in it.
void LocalPlayerControlScope::Suspend() {
    // All are noted first, because one behaviour may switch another off as it goes.
    std::ranges::copy_if(ownedBehaviours, std::back_inserter(suspended),
                         [](const auto& behaviour) { return behaviour && behaviour->IsEnabled(); });
    for (const auto& behaviour : suspended) {
        if (behaviour)
            behaviour->SetEnabled(false);
    }
}

void LocalPlayerControlScope::Resume() {
    // The list is emptied before anything is enabled, so a second resume switches nothing on.
    for (const auto& behaviour : std::exchange(suspended, {})) {
        if (behaviour)
            behaviour->SetEnabled(true);
    }
}

}  // namespace quarne::player
