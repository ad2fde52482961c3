#pragma once

#include <span>
#include <string_view>

namespace quarne::engine {

enum class ShadowQuality { Disabled, HardOnly, All };
enum class AnisotropicFiltering { Disabled, Enabled, ForcedOn };

/// What may be changed at any time without switching the level.
struct QualityOptions {
    ShadowQuality Shadows = ShadowQuality::All;
    /// In metres.
    float ShadowDistance = 80;
    /// 0 (a single map), 2 or 4.
    int ShadowCascades = 2;
    /// Above 1, finer levels of detail last longer.
    float LodBias = 1.5f;
    /// The finest level that a `LodGroup` may show.
    int MaximumLodLevel = 0;
    /// How many of each texture's sharpest mip levels are left out.
    int TextureMipmapLimit = 0;
    AnisotropicFiltering Anisotropy = AnisotropicFiltering::Enabled;

    // Kept and reported; nothing acts on these.
    int PixelLightCount = 4;
    bool RealtimeReflectionProbes = false;
    bool SoftParticles = false;
    int ParticleRaycastBudget = 256;

    bool operator==(const QualityOptions&) const = default;
};

/// What only a switch of level changes.
struct RenderPipeline {
    std::string_view Name;
    /// Lights each pixel rather than each vertex, and spends more samples on ground, sky and water.
    bool RichShading = true;
    int Samples = 1;
    int ShadowMapSize = 1024;
    /// A software renderer draws the world with at most this many rows and stretches it. 0 is no limit.
    int SoftwareRows = 0;
};

/// Service: the five quality levels. It starts on High, and the window lowers that to Low on a software renderer.
class Quality {
public:
    static constexpr int Low = 1;
    static constexpr int High = 3;

    static std::span<const std::string_view> LevelNames();

    int Level() const { return level; }
    std::string_view LevelName() const { return LevelNames()[level]; }
    /// Also resets `Options` to the level's own. Raises `ArgumentOutOfRange`.
    void SetLevel(int index);
    const RenderPipeline& Pipeline() const;

    QualityOptions Options;

private:
    int level = High;
};

}  // namespace quarne::engine
