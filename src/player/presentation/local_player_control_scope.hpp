#pragma once

#include "engine/scene/scene_object.hpp"

namespace quarne::player {

/// The components on the object and below it, active or not, that may run only on the local player.
std::vector<engine::Component*> LocalOnlyBehavioursOf(const engine::SceneObject& root);

/// The switch for everything that only the local player runs.
class LocalPlayerControlScope final : public engine::Component {
public:
    /// Collects the local-only behaviours anew. Those added later are not switched until the next refresh.
    void Refresh();
    /// Switches those behaviours and the player's input, not the scope itself. Only those that it switched off come
    /// back on, so the other platform's input source stays off.
    void SetEnabled(bool enabled);

private:
    void OnCreate() override { Refresh(); }
    void Suspend();
    void Resume();

    std::vector<engine::Handle<engine::Component>> ownedBehaviours;
    std::vector<engine::Handle<engine::Component>> suspended;
};

}  // namespace quarne::player
