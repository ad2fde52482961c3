/*
 * Samples the noise on both sides of zero, checking that a small diagonal step changes it by
 * little and that its values come near both 0 and 1.
 */
#include "base/gradient_noise.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace quarne::base {
namespace {

TEST(GradientNoise, FillsItsRangeWithoutJumpsOnEitherSideOfZero) {
    constexpr float Step = 0.02f;
    float lowest = 1;
    float highest = 0;
    for (int row = -20; row < 20; ++row) {
        for (int column = -500; column < 500; ++column) {
            const float x = column * Step;
            const float y = row * 0.37f;
            const float value = GradientNoise(x, y);
            // A step of 0.02 along both axes may change the value by at most 0.06.
            ASSERT_NEAR(GradientNoise(x + Step, y + Step), value, 3 * Step) << x << ", " << y;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_NEAR(lowest, 0.1f, 0.1f);
    EXPECT_NEAR(highest, 0.9f, 0.1f);
}

}  // namespace
}  // namespace quarne::base
