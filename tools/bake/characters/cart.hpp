#pragma once

#include "bake/common/glb_writer.hpp"

namespace quarne::bake {

/// A covered cart in two levels of detail, whose one clip rolls it along at 3 m/s.
Model MakeCart();

}  // namespace quarne::bake
