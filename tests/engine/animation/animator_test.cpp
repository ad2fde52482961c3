/*
 * Plays the built-in characters frame by frame and judges the resulting poses rather than the
 * animator's inner state. Parameters set on the animator choose states and motions, a frame step
 * advances them, and the renderer's joint matrices tell where a foot or joint has got to. The
 * characters stay where they are put, so travel exists only as speed and direction parameters.
 * Later tests cover culling, reduced update rates and errors in controller files.
 */
#include "engine/animation/animator.hpp"

#include "base/format.hpp"
#include "engine/animation/model_instance.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "support/error_of.hpp"
#include "support/screenshots.hpp"

#include <gmock/gmock.h>

namespace quarne::engine {
namespace {

/// One of the built-in characters.
struct Character {
    Character(tests::TestEngine& engine, const std::string& name, std::vector<float> levels = {0, 0})
        : Rules(engine.Service<Assets>().Require<AnimatorController>("Quarne/Characters/" + name)),
          Object(engine.Create(name)), Driver(Object.Add<Animator>(Rules)) {
        Object.Add<ModelInstance>(Rules->Animated, std::move(levels));
    }

    // Direction is in degrees, with 0 meaning Forward, and is split into the x and z parts of a
    // unit vector, so the speed is not contained in them. A parameter that the controller lacks is
    // skipped here, whereas Set fails on one.
    void Travel(float speed, float direction) {
        const Vec3 way = YawRotation(direction) * Forward;
        for (const auto& [name, value] : {std::pair("Speed", speed), {"MoveX", way.x}, {"MoveY", way.z}}) {
            if (const auto parameter = Driver.FindParameter(name, ParameterKind::Float))
                Driver.SetFloat(*parameter, value);
        }
    }

    void Set(std::string_view name, bool value = true) {
        Driver.SetBool(Driver.FindParameter(name, ParameterKind::Bool).value(), value);
    }

    // This refers to the renderer's own matrices, which the next frame may overwrite; to compare
    // poses across frames, a caller has to copy them.
    const std::vector<Mat4>& Palette() const { return Object.GetInChildren<SkinnedRenderer>()->JointMatrices; }

    /// Where a point of the model is now, if it follows that joint.
    Vec3 PointOn(std::string_view joint, Vec3 modelled) const {
        const auto& rig = Rules->Animated->Rig;
        const auto nameOf = [&](const Skeleton::Binding& binding) { return rig.Joints[binding.JointIndex].Name; };
        // The palette is ordered by binding and not by joint, so the name is looked up through the
        // bindings. For an unknown joint the index is one past the last binding, which at()
        // refuses if the palette is no longer than that list.
        return Palette().at(std::ranges::find(rig.Bindings, joint, nameOf) - rig.Bindings.begin()) * Vec4(modelled, 1);
    }

    // The constructor fills these in the order of declaration, and the animator needs both of the
    // others, so it has to stay last.
    Asset<AnimatorController> Rules;
    SceneObject& Object;
    Animator& Driver;
};

TEST(Animator, PlantedFeetKeepPaceWithTheGroundAtEverySpeedAndDirection) {
    struct Case {
        std::string Name;
        float Speed;
        float Direction;
    };
    constexpr float Step = 1.0f / 240;
    tests::TestEngine engine;
    for (const auto& [name, speed, direction] : {Case{"Human", 2.5f, 0},
                                                 {"Human", 6, 0},
                                                 {"Human", 2.5f, 180},
                                                 {"Human", 6, -90},
                                                 {"Human", 2.5f, 45},
                                                 {"Human", 6, 135},
                                                 {"Human", 1.5f, 20},
                                                 {"Human", 4, 0},
                                                 {"Wolf", 1.2f, 0},
                                                 {"Wolf", 4, 0}}) {
        Character walker(engine, name);
        walker.Travel(speed, direction);
        const auto sole = [&] {
            return name == "Human" ? walker.PointOn("LeftFoot", {-0.092f, 0, 0.16f})
                                   : walker.PointOn("LeftForePaw", {-0.1f, 0, 0.3f});
        };
        std::vector<float> slips;
        // One frame goes by unmeasured, so that the first position compared already comes from a
        // posed character.
        engine.StepFrame(Step);
        for (int frame = 0; frame < 400; ++frame) {
            const Vec3 before = sole();
            engine.StepFrame(Step);
            EXPECT_GT(sole().y, -0.04f);
            // Below this height the foot counts as planted. As the character stays in place, the
            // ground passes backwards beneath it: at speed 2.5 a planted foot should move at 2.5
            // against the direction of travel, and adding the travel velocity leaves the slip,
            // ideally zero.
            if (sole().y < 0.008f)
                slips.push_back(glm::length((sole() - before) / Step + YawRotation(direction) * Forward * speed));
        }
        SCOPED_TRACE(base::Format("{0} at {1} towards {2}", name, speed, direction));
        // A foot that hardly ever touches the ground would make the median below meaningless.
        ASSERT_GT(slips.size(), 40u);
        std::ranges::sort(slips);
        // The median forgives the frames of landing and lifting off. At speed 6 it allows a slip
        // of 1.5.
        EXPECT_LT(slips[slips.size() / 2], 0.25f * speed);
        walker.Object.Destroy();
    }
}

TEST(Animator, ChangesOfStateAndDirectionNeverSnapThePose) {
    tests::TestEngine engine;
    Character human(engine, "Human");
    engine.StepFrame();
    // A foot may move less than 0.1 between frames of 1/240 second, that is 24 per second: ample
    // for a stride, but too little for a jump from one pose to another. A failed assertion ends
    // this lambda and not the test.
    const auto expectSmoothly = [&](std::string_view state, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 before = human.PointOn("RightFoot", {0.092f, 0, 0});
            engine.StepFrame(1.0 / 240);
            ASSERT_LT(glm::distance(before, human.PointOn("RightFoot", {0.092f, 0, 0})), 0.1f) << state << frame;
        }
        EXPECT_EQ(human.Driver.StateName(), state);
    };
    // Changes that come faster than they fade.
    for (int round = 0; round < 4; ++round) {
        // Six frames are 25 ms, so a new change arrives while the previous one is still fading.
        for (const bool grounded : {false, true}) {
            human.Set("Jumping", !grounded);
            human.Set("Grounded", grounded);
            expectSmoothly(grounded ? "Move" : "Jump", 6);
        }
    }
    human.Set("Grounded", false);
    human.Set("Swimming");
    human.Travel(2.5f, 0);
    engine.StepFrame();
    expectSmoothly("Swim", 200);
    human.Set("Grounded");
    expectSmoothly("Move", 200);
    // The first two turns are complete reversals, and so is the last, from -90 to 90.
    for (const float direction : {180, 0, -90, 90}) {
        human.Travel(2.5f, direction);
        expectSmoothly("Move", 70);
    }
}

TEST(Animator, ATriggerThatNothingTookIsNotKeptForLater) {
    tests::TestEngine engine;
    Character human(engine, "Human");
    human.Set("Swimming");
    engine.StepFrame();
    // The swimming state does not take this trigger, and the frame that follows has to discard it.
    human.Driver.SetTrigger(human.Driver.FindParameter("Jump", ParameterKind::Trigger).value());
    engine.StepFrame();
    human.Set("Grounded");
    // The first frame can bring the character back to "Move"; the second would let a leftover
    // trigger start a jump from there.
    engine.StepFrames(2);
    EXPECT_EQ(human.Driver.StateName(), "Move");
}

TEST(Animator, PosesOnlyWhatIsDrawn) {
    tests::TestEngine engine;
    tests::EnableGraphics(engine, {160, 120});
    engine.Create().Add<Camera>().Object().SetPosition({0, 1, -3});
    // Captured before there are characters, as the background against which the figure is
    // compared.
    const auto empty = tests::CaptureFrame(engine);
    Character ahead(engine, "Human");
    Character behind(engine, "Human");
    behind.Object.SetPosition({0, 0, -400});
    engine.StepFrames(10);

    // These are copies, as the palettes themselves change with the frames.
    const auto aheadBefore = ahead.Palette();
    const auto behindBefore = behind.Palette();
    engine.StepFrames(10);
    const auto frame = tests::CaptureFrame(engine);
    EXPECT_GT(tests::ColorDistance(frame.At(80, 52), ToColor(empty.At(80, 52))), 0.2f);
    EXPECT_NE(ahead.Palette(), aheadBefore);
    // Exact equality is meant: behind the camera the pose is not computed again at all.
    EXPECT_EQ(behind.Palette(), behindBefore);
}

TEST(Animator, ADistantOneRunsLessOftenButLosesNoTimeAndNoTrigger) {
    tests::TestEngine engine;
    engine.Create().Add<Camera>();
    Character distant(engine, "Human");
    distant.Object.SetPosition({0, 0, 300});
    engine.StepFrame();
    distant.Driver.SetTrigger(distant.Driver.FindParameter("Jump", ParameterKind::Trigger).value());
    engine.StepFrame();
    // The frame after the trigger has not run this distant animator, or it would be jumping by
    // now. The trigger must therefore wait for the next run, while one that a run has passed over
    // is dropped.
    EXPECT_EQ(distant.Driver.StateName(), "Move");
    engine.StepFor(0.7);
    EXPECT_EQ(distant.Driver.StateName(), "Jump");

    // The jump's movement should be over by now. If a skipped frame's time were lost, the clip
    // would lag behind and the joint would still move during the next second.
    const auto finished = distant.Palette();
    engine.StepFor(1);
    // Column 3 of a joint matrix is its translation.
    EXPECT_LT(glm::distance(distant.Palette().back()[3], finished.back()[3]), 1e-4);
}

TEST(AnimatorController, NamesWhatItCannotFind) {
    tests::TestEngine engine;
    const auto source = std::make_shared<FolderSource>(engine.Data.Path());
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("states": [])", "needs a model and a state"},
        {R"("states": [{"name": "A"}])", "The state 'A' has no motion."},
        {R"("states": [{"motions": [{"clip": "Fly"}]}])", "There is no clip 'Fly'."},
        {R"("states": [{"speed": "Pace", "motions": [{"clip": "Roll"}]}])", "There is no parameter 'Pace'."},
        {R"("states": [{"motions": [{"clip": "Roll"}]}], "transitions": [{"to": "B"}])", "There is no state 'B'."},
    };
    for (const auto& [fields, error] : cases) {
        // The same file is overwritten for each case, so a failed load must not be remembered. The
        // doubled braces are literal ones in the format, and {0} takes the fields.
        base::WriteAtomically(engine.Data / "bad.animator.json",
                              base::Format(R"({{"model": "Quarne/Characters/Cart", {0}}})", fields));
        EXPECT_THAT(tests::ErrorOf([&] { engine.Service<Assets>().LoadFrom<AnimatorController>(source, "bad"); }),
                    testing::HasSubstr(error));
    }
}

}  // namespace
}  // namespace quarne::engine
