#pragma once

#include "engine/landscape/height_field.hpp"
#include "engine/render/gl/geometry.hpp"

namespace quarne::engine {

/// The triangles of one patch, in metres from the tile's origin, with a skirt that hangs from its border.
///
/// Where a finer patch meets a coarser one, in the same tile or another, their borders differ a little. The skirt of
/// the higher one closes that gap, so that no patch has to know its neighbours.
gl::Geometry BuildPatchGeometry(gl::ObjectPool& pool, const HeightField& field, PatchId patch);

}  // namespace quarne::engine
