#include "player/presentation/local_player_control_scope.hpp"

#include "engine/input/player_input.hpp"
#include "player/player_contracts.hpp"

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
    if (ownedBehaviours.empty())
        Refresh();
    for (const auto& behaviour : ownedBehaviours) {
        if (behaviour)
            behaviour->SetEnabled(enabled);
    }
    if (auto* input = Object().GetInChildren<engine::PlayerInput>(engine::Search::All))
        input->SetInputActive(enabled);
}

}  // namespace quarne::player
