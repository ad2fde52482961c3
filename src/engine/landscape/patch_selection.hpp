#pragma once

#include "engine/landscape/height_field.hpp"

#include <functional>

namespace quarne::engine {

/// How a tile is looked at.
struct PatchView {
    /// Relative to the tile's origin.
    Vec3 Eye{0};
    /// The error that is allowed, in metres for each metre of distance.
    float Tolerance = 0;
};

struct SelectedPatch {
    PatchId Id;
    /// Relative to the tile's origin.
    Bounds Box;
    /// From the eye to the nearest and the farthest point of the box.
    float Nearest = 0;
    float Farthest = 0;
    /// Deep enough to reach below any neighbour that was selected with a like tolerance.
    float SkirtDepth = 0;
};

enum class PatchVerdict { Unseen, Fine, TooComplex };

/// Covers the tile with the coarsest patches whose error is tolerable. `judge` may drop a patch or ask for finer ones.
void SelectPatches(const HeightField& field, const PatchView& view,
                   const std::function<PatchVerdict(const SelectedPatch&)>& judge,
                   std::vector<SelectedPatch>& selected);

}  // namespace quarne::engine
