#pragma once

#include "engine/render/renderer.hpp"

namespace quarne::engine {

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

    /// The level for an eye that sees one metre, from one metre away, as `screensPerMetre` of the screen's height.
    /// It is the number of levels when the group is too small to be shown.
    int LevelFor(Vec3 eye, float screensPerMetre, int finestAllowed) const;

    static void Describe(auto& self, auto& json) { json.Field(self.levels, "levels"); }

private:
    void OnCreate() override { SetLevels(levels); }

    std::vector<LodLevel> levels;
    /// The longest side of the finest level, before the object's scale.
    float size = 0;
};

}  // namespace quarne::engine
