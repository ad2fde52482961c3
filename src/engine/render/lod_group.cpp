/*
 * Ties renderers to the levels of a group and picks a level by apparent height. `SetLevels` gives
 * each renderer a link back to the group and a bit mask of its levels, and measures the size that
 * `LevelFor` later relies on.
 */
#include "engine/render/lod_group.hpp"

#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace quarne::engine {
namespace {

constexpr std::size_t MaxLevels = 8;

float LongestSide(Vec3 size) {
    return std::max({size.x, size.y, size.z});
}

}  // namespace

void LodGroup::SetLevels(std::vector<LodLevel> value) {
    if (value.size() > MaxLevels)
        throw base::InvalidArgument("levels", "A group has too many levels of detail.");
    const auto forEachRenderer = [&](auto visit) {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            for (const auto& renderer : levels[level].Renderers) {
                if (renderer)
                    visit(*renderer, level);
            }
        }
    };

    // The old links go before the new ones are made, so a renderer that is in both lists ends with
    // only its new bits. One in levels 0 and 1 gets the mask 3.
    forEachRenderer([](Renderer& renderer, std::size_t) {
        renderer.lodGroup = {};
        renderer.lodLevels = 0;
    });
    levels = std::move(value);
    size = 0;
    forEachRenderer([&](Renderer& renderer, std::size_t level) {
        renderer.lodGroup = this;
        renderer.lodLevels |= 1u << level;
        if (level == 0 && renderer.Shape)
            size = std::max(
                size, LongestSide(renderer.Shape->LocalBounds().Size() * renderer.Object().Scale() / Object().Scale()));
    });
}

int LodGroup::LevelFor(const LodView& view) const {
    const float heightAtOneMetre = size * LongestSide(glm::abs(Object().Scale())) * view.ScreensPerMetre;
    const float distance = glm::distance(view.Eye, Object().Position());
    const int count = static_cast<int>(levels.size());
    int level = Clamp(view.FinestAllowed, 0, count - 1);
    // Multiplying by the distance avoids a division by zero at the eye. With a height of 2 at 10
    // metres, a threshold of 0.3 fails (2 < 3) and one of 0.1 holds.
    while (level < count && heightAtOneMetre < levels[level].TransitionHeight * distance)
        ++level;
    return level;
}

}  // namespace quarne::engine
