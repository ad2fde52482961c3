#pragma once

#include "bake/common/glb_writer.hpp"

namespace quarne::bake {

/// A grey wolf in two levels of detail that stands, walks at 1.2 m/s and trots at 4 m/s.
Model MakeWolf();

}  // namespace quarne::bake
