/*
 * Chooses the terrain graphics settings for an engine quality level. The level's name is searched
 * for a known word first; if that gives nothing, the level's position among all levels selects the
 * preset. The result is a copy, which is cut down on mobile, so the presets themselves stay as
 * they are. The preset table, its limits and the columns in the constructor share one order, from
 * lowest to highest, and must change together.
 */
#include "terrain/presentation/terrain_graphics_profile.hpp"

#include "base/text.hpp"
#include "engine/render/quality.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace quarne::terrain {
namespace {

using Profile = TerrainGraphicsProfile;
using Set = TerrainGraphicsProfileSet;

/// From the lowest to the highest.
constexpr std::array Presets{&Set::veryLow, &Set::low, &Set::medium, &Set::high, &Set::ultra};
/// The places in the scale of levels, from 0 to 1, at which the next preset takes over.
constexpr std::array PresetLimits{0.2f, 0.4f, 0.7f, 0.9f};

/// The first word that a name contains decides.
constexpr std::pair<std::string_view, Profile Set::*> PresetWords[] = {
    {"very low", &Set::veryLow}, {"verylow", &Set::veryLow}, {"миним", &Set::veryLow}, {"ultra", &Set::ultra},
    {"ультра", &Set::ultra},     {"high", &Set::high},       {"высок", &Set::high},    {"medium", &Set::medium},
    {"средн", &Set::medium},     {"low", &Set::low},         {"низк", &Set::low},
};

}  // namespace

// Each row sets one field, with a column per preset from very low to ultra. `backgroundShadows`
// and `drawInstanced` have no row and keep their defaults.
TerrainGraphicsProfileSet::TerrainGraphicsProfileSet() {
    // `T` comes from the field alone, as a braced list takes no part in deduction. A row with too
    // many values does not compile, but one with too few does, leaving zero, false or an empty
    // string in the last presets.
    const auto set = [this]<class T>(T Profile::* field, const std::array<T, Presets.size()>& values) {
        for (std::size_t index = 0; index < Presets.size(); ++index)
            (this->*Presets[index]).*field = values[index];
    };
    using enum TerrainShaderQuality;
    set(&Profile::name, {"Very Low", "Low", "Medium", "High", "Ultra"});
    set(&Profile::shaderQuality, {Minimal, Low, Medium, High, Ultra});
    set(&Profile::detailedRadiusChunks, {0, 1, 1, 1, 2});
    set(&Profile::mediumRadiusChunks, {1, 1, 2, 3, 4});
    set(&Profile::colliderRadiusChunks, {0, 0, 0, 1, 1});
    set(&Profile::detailedHeightmapResolution, {65, 65, 129, 129, 257});
    set(&Profile::detailedAlphamapResolution, {64, 64, 128, 128, 256});
    set(&Profile::mediumHeightmapResolution, {33, 33, 65, 65, 129});
    set(&Profile::mediumAlphamapResolution, {16, 16, 32, 64, 64});
    set(&Profile::backgroundHeightmapResolution, {33, 33, 65, 129, 129});
    set(&Profile::backgroundAlphamapResolution, {16, 16, 32, 64, 64});
    set(&Profile::detailedHeightmapPixelError, {12, 9, 5, 3, 2});
    set(&Profile::mediumHeightmapPixelError, {24, 20, 14, 9, 6});
    set(&Profile::backgroundHeightmapPixelError, {40, 36, 28, 20, 16});
    set(&Profile::detailedBasemapDistance, {256, 384, 768, 1100, 1500});
    set(&Profile::mediumBasemapDistance, {192, 256, 384, 650, 900});
    set(&Profile::backgroundBasemapDistance, {800, 1000, 1500, 2200, 3000});
    set(&Profile::detailedShadows, {false, false, true, true, true});
    set(&Profile::mediumShadows, {false, false, false, true, true});
    set(&Profile::detailStrength, {0.2f, 0.45f, 0.75f, 1, 1});
    set(&Profile::normalStrength, {0, 0.25f, 0.65f, 1, 1});
}

// A level outside the engine's list of names is not an error; it is placed by index alone.
Profile TerrainGraphicsProfileSet::Resolve(int qualityLevel, int qualityCount, bool mobile) const {
    const auto names = engine::Quality::LevelNames();
    const bool isListed = qualityLevel >= 0 && qualityLevel < std::ssize(names);
    const auto* named = isListed ? ResolveByQualityName(names[qualityLevel]) : nullptr;
    return CloneAndApplyPlatformCap(named ? *named : ResolveByIndex(qualityLevel, qualityCount), mobile);
}

// The set is a temporary, which is fine because `Resolve` returns a copy. Edited presets have no
// influence here.
Profile TerrainGraphicsProfileSet::ResolveBuiltIn(int qualityLevel, int qualityCount, bool mobile) {
    return Set().Resolve(qualityLevel, qualityCount, mobile);
}

// The order of the words matters: "Very Low" also contains "low", so the longer words have to be
// tried first. The pointer leads into this set and must not outlive it.
const Profile* TerrainGraphicsProfileSet::ResolveByQualityName(std::string_view qualityName) const {
    for (const auto& [word, preset] : PresetWords) {
        if (base::ContainsIgnoreCase(qualityName, word))
            return &(this->*preset);
    }
    return nullptr;
}

// With six levels the places are 0, 0.2, 0.4, 0.6, 0.8 and 1, giving very low, low, medium,
// medium, high and ultra. A negative level ends up at very low and one beyond the scale at ultra.
const Profile& TerrainGraphicsProfileSet::ResolveByIndex(int qualityLevel, int qualityCount) const {
    // A single level has no scale, and the division below would be by zero.
    if (qualityCount <= 1)
        return medium;
    const float place = static_cast<float>(qualityLevel) / static_cast<float>(qualityCount - 1);
    // `upper_bound` skips limits equal to the place, so 0.2 itself already means low. At most it
    // skips all four, which is the index of the last preset.
    return this->*Presets[std::ranges::upper_bound(PresetLimits, place) - PresetLimits.begin()];
}

// The built-in presets up to medium already lie within these limits. High and ultra are cut to the
// same values and then differ only in name.
Profile TerrainGraphicsProfileSet::CloneAndApplyPlatformCap(const Profile& source, bool mobile) {
    Profile profile = source;
    if (!mobile)
        return profile;
    // Both arguments must agree on `T`, hence the `f` on the distances below.
    const auto atMost = []<class T>(T& value, T limit) { value = std::min(value, limit); };
    const auto atLeast = [](float& value, float limit) { value = std::max(value, limit); };
    atMost(profile.shaderQuality, TerrainShaderQuality::High);
    atMost(profile.detailedRadiusChunks, 1);
    atMost(profile.mediumRadiusChunks, 2);
    atMost(profile.detailedHeightmapResolution, 129);
    atMost(profile.detailedAlphamapResolution, 128);
    atMost(profile.mediumHeightmapResolution, 65);
    atMost(profile.mediumAlphamapResolution, 32);
    atMost(profile.backgroundHeightmapResolution, 65);
    atMost(profile.backgroundAlphamapResolution, 32);
    // A larger error means coarser terrain, so the cap is a lower bound here.
    atLeast(profile.detailedHeightmapPixelError, 4);
    atLeast(profile.mediumHeightmapPixelError, 12);
    atLeast(profile.backgroundHeightmapPixelError, 24);
    atMost(profile.detailedBasemapDistance, 768.0f);
    atMost(profile.mediumBasemapDistance, 384.0f);
    atMost(profile.backgroundBasemapDistance, 1500.0f);
    // Set outright rather than limited, so a customised preset cannot bring these back on mobile.
    profile.colliderRadiusChunks = 0;
    profile.mediumShadows = profile.backgroundShadows = false;
    return profile;
}

}  // namespace quarne::terrain
