/*
 * Holds the settings of each quality level and switches between levels. The level indexes all
 * three tables, which must keep the same length and order. SetLevel copies the options, which may
 * then be changed freely, while Pipeline reads its table directly.
 */
#include "engine/render/quality.hpp"

#include "base/errors.hpp"

namespace quarne::engine {
namespace {

constexpr std::string_view Names[] = {"Very Low", "Low", "Medium", "High", "Ultra"};

constexpr RenderPipeline Pipelines[] = {
    {.Name = "Lean", .RichShading = false, .Samples = 1, .ShadowMapSize = 1024, .SoftwareRows = 400},
    {.Name = "Lean", .RichShading = false, .Samples = 1, .ShadowMapSize = 1024, .SoftwareRows = 720},
    {.Name = "Rich", .RichShading = true, .Samples = 2, .ShadowMapSize = 1024},
    {.Name = "Rich", .RichShading = true, .Samples = 4, .ShadowMapSize = 2048},
    {.Name = "Rich", .RichShading = true, .Samples = 8, .ShadowMapSize = 2048},
};

// The empty entry, High, takes the defaults of QualityOptions. A new Quality starts with those
// same defaults, so its options match its level without a call to SetLevel.
constexpr QualityOptions LevelOptions[] = {
    {ShadowQuality::Disabled, 0, 0, 0.65f, 1, 0, AnisotropicFiltering::Disabled},
    {ShadowQuality::HardOnly, 20, 0, 0.85f, 0, 0, AnisotropicFiltering::Disabled},
    {ShadowQuality::HardOnly, 45, 2, 1.15f, 0, 0, AnisotropicFiltering::Enabled},
    {},
    {ShadowQuality::All, 150, 4, 2, 0, 0, AnisotropicFiltering::ForcedOn},
};

}  // namespace

std::span<const std::string_view> Quality::LevelNames() {
    return Names;
}

void Quality::SetLevel(int index) {
    // Checked before anything is assigned, so a bad index leaves level and options as they were.
    if (index < 0 || index >= std::ssize(Names))
        throw base::ArgumentOutOfRange("index");
    level = index;
    Options = LevelOptions[index];
}

const RenderPipeline& Quality::Pipeline() const {
    return Pipelines[level];
}

}  // namespace quarne::engine
