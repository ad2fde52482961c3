/*
 * Checks the movement kernel on its own, without a map or a network. Step changes a Motion's
 * velocity from the controls and returns the displacement, which the jump test adds up to a
 * height; WantedVelocity is compared with floating-point sine and cosine.
 */
#include "native/movement/kernel.hpp"

#include <gtest/gtest.h>

namespace quarne::native::kernel {
namespace {

using Gait = protocol::MovementModeRequest;

TEST(Kernel, ReachesItsSpeedsAtItsRates) {
    struct Case {
        Controls Input;
        bool Grounded;
        Vector From;
        int Millis;
        Vector To;
    };
    // Speeds are in mm/s. Running gains 2,000 in 100 ms, whereas walking stops at its limit of
    // 2,500. A diagonal run is held to 6,000 in all, so each axis gets 6,000 / 1.414 = 4,243. In
    // the air 100 ms adds 1,500 of fall, but the last case ends at the limit of 53,000.
    const Case cases[] = {
        {{127, 0, 0, Gait::Run}, true, {}, 100, {0, 0, 2'000}},
        {{127, 0, 0, Gait::Walk}, true, {}, 250, {0, 0, 2'500}},
        {{-128, 0, 0, Gait::Walk}, true, {}, 250, {0, 0, -2'500}},
        {{127, 127, 0, Gait::Run}, true, {4'200, 0, 4'200}, 50, {4'243, 0, 4'243}},
        {{0, 127, 1'571, Gait::Walk}, true, {}, 250, {-1, 0, -2'500}},
        {{127, 0, 0, Gait::Idle}, true, {0, 0, 6'000}, 100, {0, 0, 3'600}},
        {{127, 0, 0, Gait::Run}, false, {}, 100, {0, -1'500, 900}},
        {{}, false, {0, -52'000, 0}, 250, {0, -53'000, 0}},
    };
    for (const auto& [input, grounded, from, millis, to] : cases) {
        Motion motion{from, grounded};
        Step(motion, input, millis);
        EXPECT_EQ(std::tuple(motion.Velocity.X, motion.Velocity.Y, motion.Velocity.Z), std::tuple(to.X, to.Y, to.Z));
    }
}

TEST(Kernel, ItsWholeNumberDirectionsAreRightAtEveryYaw) {
    // The yaw is in milliradians, so the loop spans several full turns.
    for (int yaw = -32'768; yaw < 32'768; yaw += 7) {
        const auto wanted = WantedVelocity({127, 0, static_cast<std::int16_t>(yaw)}, 1'000'000);
        ASSERT_NEAR(wanted.X, 1e6 * std::sin(yaw / 1e3), 1) << yaw;
        ASSERT_NEAR(wanted.Z, 1e6 * std::cos(yaw / 1e3), 1) << yaw;
    }
}

TEST(Kernel, AJumpIsAsHighAtAnyFrameRateAndOneRequestIsOneJump) {
    for (const int millis : {4, 7, 17, 33, 50}) {
        Motion motion{.Grounded = true};
        std::int64_t height = 0;
        do
            height += Step(motion, {.Jump = true}, millis).Y;
        while (motion.Velocity.Y > 0);
        EXPECT_NEAR(height, 1'200, 12) << millis;

        // It has landed, but the request is still held, so it falls instead of jumping. One step
        // without the request is needed before the next jump.
        motion.Grounded = true;
        EXPECT_LT(Step(motion, {.Jump = true}, millis).Y, 0);
        Step(motion, {}, millis);
        EXPECT_GT(Step(motion, {.Jump = true}, millis).Y, 0);
    }
}

}  // namespace
}  // namespace quarne::native::kernel
