#pragma once

#include "engine/physics/query.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {
struct ControllerHit;
}

namespace quarne::player {

/// Shoves the loose bodies that the character controller beside it walks into.
class CharacterRigidbodyPush final : public engine::Component {
public:
    engine::LayerMask PushLayers = 0;
    bool CanPush = false;
    /// In newton seconds for each touch.
    float Strength = 1.1f;

    static void Describe(auto& self, auto& json) {
        json.Field(self.PushLayers, "pushLayers");
        json.Field(self.CanPush, "canPush");
        json.Field(self.Strength, "strength");
    }

private:
    void OnFirstFrame() override;
    void Push(const engine::ControllerHit& hit) const;
};

}  // namespace quarne::player
