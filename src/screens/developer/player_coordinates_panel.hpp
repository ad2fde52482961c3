#pragma once

#include "engine/input/controls.hpp"
#include "engine/scene/component.hpp"

namespace quarne::screens {

/// A strip at the top of the screen with the local player's position and heading. It outlasts scene loads.
class PlayerCoordinatesPanel final : public engine::Component {
public:
    /// After the player's components.
    PlayerCoordinatesPanel() : Component(1000) {}

    /// A start-up hook: creates the panel, except on a phone.
    static void Install(engine::Engine& engine);
    static void HandleSceneLoaded(engine::Engine& engine) { EnsureInstance(engine); }
    static PlayerCoordinatesPanel& EnsureInstance(engine::Engine& engine);

    /// Degrees, into [0, 360).
    static float NormalizeAngle(float angle);

    bool Visible = true;
    engine::Key ToggleKey = engine::Key::F4;

private:
    void OnUpdate() override;
    void OnOverlay() override;

    engine::SceneObject* FindTarget() const;
    /// The network overlay and the menus that pause the game reach up to where the strip is.
    bool IsInTheWay() const;

    engine::Handle<engine::SceneObject> target;
    double nextResolveAt = 0;
    /// The strip fits its text but never narrows again, so that it keeps still while the numbers change.
    float widestText = 0;
};

}  // namespace quarne::screens
