/*
 * Checks how a graphics preset is picked from the name of a quality level or, failing that, from
 * its position among the levels, and how a phone changes the result. Presets found by name are
 * compared by address, as they must be the members of the set itself, and the phone's are compared
 * by value.
 */
#include "terrain/presentation/terrain_graphics_profile.hpp"

#include <gtest/gtest.h>

namespace quarne::terrain {
namespace {

TEST(TerrainGraphicsProfileSet, ChoosesByTheFirstTellingWordOrElseByPlaceInTheScale) {
    const TerrainGraphicsProfileSet set;
    // "Very High" gives high and "Ultra Low" gives ultra. Case and outer spaces do not count, and
    // a name that tells nothing gives null.
    const std::pair<const char*, const TerrainGraphicsProfile*> named[] = {{"Very High", &set.high},
                                                                           {"Ultra Low", &set.ultra},
                                                                           {" VERY LOW ", &set.veryLow},
                                                                           {"Низкое", &set.low},
                                                                           {"Custom", nullptr}};
    for (const auto& [name, preset] : named)
        EXPECT_EQ(set.ResolveByQualityName(name), preset) << name;

    // Taken as level / (count - 1), the middle cases are 7/35 = 0.2, 7/14 = 0.5, 7/10 = 0.7 and
    // 9/10 = 0.9. A level below zero counts as the lowest, and a scale of one level, which has no
    // such fraction, gives Medium.
    const std::tuple<int, int, const char*> placed[] = {{-1, 5, "Very Low"}, {7, 36, "Low"},   {7, 15, "Medium"},
                                                        {7, 11, "High"},     {9, 11, "Ultra"}, {9, 1, "Medium"}};
    for (const auto& [level, count, name] : placed)
        EXPECT_EQ(set.Resolve(level, count, false).name, name) << level << " of " << count;
}

TEST(TerrainGraphicsProfileSet, APhoneCapsHighPresetsAndLeavesLowOnesAlone) {
    const auto ultra = TerrainGraphicsProfileSet::ResolveBuiltIn(4, 5, true);
    // The name stays "Ultra" although the values are capped. Comparing whole profiles also
    // requires the fields not listed here to have their defaults.
    EXPECT_EQ(ultra, (TerrainGraphicsProfile{.name = "Ultra",
                                             .shaderQuality = TerrainShaderQuality::High,
                                             .detailedHeightmapPixelError = 4,
                                             .mediumHeightmapPixelError = 12,
                                             .backgroundHeightmapPixelError = 24}));
    EXPECT_EQ(TerrainGraphicsProfileSet::ResolveBuiltIn(1, 5, true), TerrainGraphicsProfileSet().low);
}

}  // namespace
}  // namespace quarne::terrain
