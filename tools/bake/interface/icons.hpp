#pragma once

#include "bake/interface/icon.hpp"

#include <span>

namespace quarne::bake {

struct IconDesign {
    /// Among the built-in resources.
    std::string_view Path;
    void (*Draw)(Icon&);
};

std::span<const IconDesign> IconDesigns();

}  // namespace quarne::bake
