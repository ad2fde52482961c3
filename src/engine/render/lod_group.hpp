#pragma once

#include "engine/render/renderer.hpp"

namespace quarne::engine {

/// What decides the level of detail.
struct LodView {
    Vec3 Eye{0};
    /// The camera's, times the quality's bias.
    float ScreensPerMetre = 1;
    int FinestAllowed = 0;
};

struct LodLevel {
    /// The level is shown while the group is at least this tall, as a share of the screen's height.
    float TransitionHeight = 0;
    std::vector<Handle<Renderer>> Renderers;

    static void Describe(auto& self, auto& json) {
        json.Field(self.TransitionHeight, "transitionHeight");
        json.Field(self.Renderers, "renderers");
    }
};

/// Shows one of several versions of an object, by its size on screen. Below the last level nothing is shown.
class LodGroup final : public Component {
public:
    /// Finest first.
    const std::vector<LodLevel>& Levels() const { return levels; }
    void SetLevels(std::vector<LodLevel> value);

    /// The number of levels when the group is too small to be shown.
    int LevelFor(const LodView& view) const;

    static void Describe(auto& self, auto& json) { json.Field(self.levels, "levels"); }

private:
    void OnCreate() override { SetLevels(levels); }

    std::vector<LodLevel> levels;
    /// The longest side of the finest level, before the object's scale.
    float size = 0;
};

}  // namespace quarne::engine
