#pragma once

namespace quarne::engine {
class Engine;
}

/// The quality options that are safe to change at any time, also with terrain in the scene.
namespace quarne::ui::GraphicsQualityRuntime {

enum class QualityTier { VeryLow, Low, Medium, High, Ultra };

/// Spreads any number of levels over the five tiers.
QualityTier TierOf(int qualityLevel, int levelCount);

/// Sets the options of the level's tier, and leaves the engine's level as it is.
void Apply(engine::Engine& engine, int qualityLevel);
void ApplyCommon(engine::Engine& engine, QualityTier tier, bool mobile);
/// Does nothing without a main camera.
void ApplyCamera(engine::Engine& engine, QualityTier tier, bool mobile);

}  // namespace quarne::ui::GraphicsQualityRuntime
