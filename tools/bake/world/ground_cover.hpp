#pragma once

#include "bake/world/relief.hpp"

#include <cstdint>
#include <vector>

namespace quarne::bake {

/// The ids of the content catalogue's surfaces.
enum class Surface : std::uint8_t { Grass = 1, Dirt, Rock, Sand, Road, Forest, Snow };

/// What grows or lies on the land. The relief is surveyed once on a coarse grid, since surfaces ask far more often.
class GroundCover {
public:
    static constexpr float SurveyStep = 4;

    struct Site {
        float Height = 0;
        float Slope = 0;   ///< Rise over run.
        float Woods = 0;   ///< Above 0 among trees.
        float Tilled = 0;  ///< Above 0 in a field.
    };

    explicit GroundCover(const Relief& surveyed);

    Site SiteAt(Place place) const;
    /// What the place is, which decides what stands on it.
    Surface SurfaceAt(Place place) const;
    /// What the map shows there.
    Surface PaintedAt(Place place) const;

private:
    const Relief& relief;
    std::vector<Site> sites;
};

}  // namespace quarne::bake
