/*
 * Covers placing objects from the player's side: the geometry of grids and lines, then keys,
 * clicks and messages in a running world. The fixture installs the building system and aims at
 * level ground, so a test need only pick an object and act. Results are read from the ghost, the
 * text on the screen and the objects in the scene. Several tests open other windows to check who
 * receives a key or a click while the mode is on.
 */
#include "building/building_site.hpp"
#include "building/placement/placement_geometry.hpp"
#include "building/windows/build_placement_hud.hpp"
#include "engine/physics/solid_primitive.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace quarne::building {
namespace {

using engine::Key;
using engine::Vec3;
using testing::IsEmpty;
using testing::SizeIs;

TEST(PlacementGeometry, SnapsHalvesToEvenAndNotAtAllWithoutAGrid) {
    // In steps of 0.5 these are 0.5, 1.5 and -2.6, which round to 0, 2 and -3, giving 0, 1 and
    // -1.5.
    EXPECT_EQ(SnapToGrid({0.25f, 0.75f, -1.3f}, 0.5f), Vec3(0, 1, -1.5f));
    EXPECT_EQ(SnapToGrid({0.25f, 0.75f, -1.3f}, 0), Vec3(0.25f, 0.75f, -1.3f));
}

TEST(PlacementGeometry, ALineIsEvenAndNeverCrowded) {
    // A length of 10 holds three gaps of at least 3, so four points lie 3.333 apart. A length of
    // 2.9 has no room for a second. A tiny width still leaves gaps of 0.25, and a long line stops
    // at 128 points, spread over its whole length.
    const struct {
        float Length, Width;
        std::size_t Count;
        float LastX;
    } cases[] = {{10, 3, 4, 10}, {2.9f, 3, 1, 0}, {1, 0.01f, 5, 1}, {1000, 1, 128, 1000}};
    for (const auto& line : cases) {
        const auto points = LinePoints({0, 0, 0}, {line.Length, 0, 0}, line.Width);
        ASSERT_THAT(points, SizeIs(line.Count));
        EXPECT_FLOAT_EQ(points.back().x, line.LastX);
    }
    EXPECT_NEAR(LinePoints({0, 0, 0}, {10, 0, 0}, 3)[1].x, 3.333, 0.001);
}

class Placing : public BuildingSite {
protected:
    Placing() {
        Install();
        AimAt(20, 20);
    }

    const engine::Material& GhostMaterial() const {
        // Raises when no ghost is shown, so call it only while one is.
        return *ShownPreviews().at(0)->GetInChildren<engine::Renderer>()->Surface;
    }
    bool IsGhostRed() const { return GhostMaterial().BaseColor.r > GhostMaterial().BaseColor.g; }

    engine::SceneObject& AddBlock(Vec3 position) {
        auto& block = engine::CreateSolidPrimitive(game, engine::Primitive::Cube);
        block.SetPosition(position);
        return block;
    }

    // Use it only before anything has been built, since it expects no placed objects at all.
    void ExpectRefusal(const std::string& reason) {
        // The outcome of an earlier click would still cover the reason, so this waits until it has
        // gone.
        game.StepFor(BuildPlacementHud::FeedbackSeconds + 0.1);
        EXPECT_TRUE(ui.Shows(reason)) << Controller().ValidationMessage();
        Click();
        EXPECT_THAT(Placed(), IsEmpty()) << reason;
    }
};

TEST_F(Placing, TheObjectStandsWhereItsTurnedScaledAndSnappedGhostStood) {
    StartPlacing("Деревянная стена");
    EXPECT_TRUE(game.Service<engine::Input>().IsCursorLocked());
    // Q turns back by 15 degrees and E forward, so the three turns leave -15, which reads as 345.
    // R enlarges and F shrinks, which leaves one step up.
    for (const auto key : {Key::Q, Key::Q, Key::E, Key::R, Key::R, Key::F})
        ui.Press(key);
    AimAt(20.4f, 21.1f);
    EXPECT_FALSE(IsGhostRed());
    const auto ghostBounds = ShownPreviews().at(0)->GetInChildren<engine::Renderer>()->WorldBounds();
    Click();

    ASSERT_THAT(Placed(), SizeIs(1));
    const auto& wall = Placed()[0]->Object();
    // The grid moves 20.4 to 20.5 and 21.1 to 21. Once G has switched it off, 30.4 stays as it is.
    EXPECT_EQ(wall.Position(), Vec3(20.5f, 0, 21));
    EXPECT_NEAR(engine::YawOf(wall.Rotation()), 345, 0.01);
    EXPECT_NEAR(wall.Scale().x, 3.3, 0.001);
    EXPECT_EQ(wall.GetInChildren<engine::Renderer>()->WorldBounds(), ghostBounds);

    ui.Press(Key::G);
    AimAt(30.4f, 21.1f);
    Click();
    EXPECT_NEAR(Placed().at(1)->Object().Position().x, 30.4, 0.001);
}

TEST_F(Placing, AStoneLeansWithTheSlopeAndSinksByItsPivot) {
    StartPlacing("Камень");
    AimAt(20, 44);
    Click();
    const auto& stone = Placed().at(0)->Object();
    // The ground here rises by 1 in 1 towards positive z, so its normal points up and back, along
    // (0, 1, -1).
    EXPECT_LT(engine::AngleBetween(stone.Rotation() * engine::Up, {0, 1, -1}), 0.1);
    EXPECT_NEAR(stone.Position().y, GroundAt(44) - 0.15, 0.01);
}

TEST_F(Placing, EachRefusalShowsItsReasonAndBuildsNothing) {
    StartPlacing("Деревянная стена");
    AimAt(20, 44);
    ExpectRefusal("Слишком крутой склон: 45°");
    EXPECT_TRUE(IsGhostRed());

    AddBlock({21.2f, 0.5f, 20});
    AimAt(20, 20);
    ExpectRefusal("Место занято");
    EXPECT_TRUE(IsGhostRed());

    // The view goes almost straight down from 13 above the level ground, and no surface is found.
    // The slight tilt keeps the direction off the vertical, where a look rotation has no clear up.
    camera.SetPose({20, 13, 10}, engine::LookRotation({0, -1, 0.01f}));
    ExpectRefusal("Нет поверхности");
    EXPECT_THAT(ShownPreviews(), IsEmpty());

    // The smallest allowed scale is above the starting scale of 1, so the ghost is refused until R
    // brings it into range.
    const BuildObjectDefinition giant{.MinScale = 2};
    Controller().Begin(&giant, BuildPlacementMode::Single);
    AimAt(10, 20);
    ExpectRefusal("Недопустимый масштаб");
    EXPECT_TRUE(IsGhostRed());
    ui.Press(Key::R);
    EXPECT_FALSE(IsGhostRed());
}

TEST_F(Placing, NeitherThePlayerNorWhatWasBuiltIsInTheWay) {
    StartPlacing("Деревянная стена");
    AimAt(21.75f, 20);
    Click();
    // The same kind of block refuses a wall in the test above; here it is the player, and so it is
    // ignored. It is set only after the first wall stands.
    world->Player = &AddBlock({20, 0.5f, 19.5f});
    AimAt(20, 20);
    Click();
    ASSERT_THAT(Placed(), SizeIs(2));
    EXPECT_EQ(Placed()[1]->Object().Position(), Vec3(20, 0, 20));
}

TEST_F(Placing, TheOutcomeOfAClickStaysLongEnoughToRead) {
    StartPlacing("Фонарь");
    Click();
    // The new spot is free, so the live message would be that building is possible. The outcome of
    // the click must hide it after one second and give way after two.
    AimAt(25, 20);
    game.StepFor(1);
    EXPECT_TRUE(ui.Shows("Объект размещён локально"));
    game.StepFor(1);
    EXPECT_TRUE(ui.Shows("Можно установить"));
}

TEST_F(Placing, AQuickClickOnAnEntryDoesNotAlsoBuild) {
    ui.Press(Key::B);
    const auto entry = ui.PointOn(*ui.Find("Content").Children().front());
    ui.MoveMouse(entry);
    // Both events arrive together, so the click that picks the entry is over as the mode begins.
    // The ghost is valid, so only the handling of that click keeps it from building.
    tests::Send(game, {engine::MouseButtonEvent{.Position = entry},
                       engine::MouseButtonEvent{.Down = false, .Position = entry}});
    EXPECT_TRUE(Controller().IsValid());
    EXPECT_THAT(Placed(), IsEmpty());
}

TEST_F(Placing, WhatThePlayerTypesIntoTheConsoleNeitherTurnsNorBuilds) {
    const auto console = router.Register(
        *system, {.Id = ui::UiLayerIds::Console, .Options = ui::UiLayerOptions::Window, .SetVisible = [](bool) {}});
    StartPlacing("Деревянная стена");
    console.Open();
    // With the console closed, these keys would change the turn, the scale and the grid.
    for (const auto key : {Key::Q, Key::R, Key::G})
        ui.Press(key);
    Click();
    EXPECT_EQ(Controller().Yaw(), 0);
    EXPECT_EQ(Controller().Scale(), 1);
    EXPECT_TRUE(Controller().GridSnap());
    EXPECT_THAT(Placed(), IsEmpty());

    // The first Escape goes to the console and leaves the mode on, after which Q turns again.
    ui.Press(Key::Escape);
    EXPECT_FALSE(console.IsOpen());
    EXPECT_TRUE(Controller().IsActive());
    ui.Press(Key::Q);
    EXPECT_EQ(Controller().Yaw(), 345);
}

TEST_F(Placing, AClickOnAnOpenWindowIsTheWindowsAndTheKeysStillTurn) {
    const auto inventory = router.Register(
        *system, {.Id = ui::UiLayerIds::Inventory, .Options = ui::UiLayerOptions::Window, .SetVisible = [](bool) {}});
    StartPlacing("Фонарь");
    inventory.Open();
    Click();
    // A right click would end the mode if it reached it. Unlike the console, this window leaves
    // the keys to the placement.
    Click(engine::MouseButton::Right);
    ui.Press(Key::E);
    EXPECT_TRUE(Controller().IsActive());
    EXPECT_EQ(Controller().Yaw(), 15);
    EXPECT_THAT(Placed(), IsEmpty());

    inventory.Close();
    Click();
    EXPECT_THAT(Placed(), SizeIs(1));
}

TEST_F(Placing, EscapeEndsTheModeAndOnlyTheNextOnePauses) {
    // Nothing here opens the pause layer directly, so it can open only through an Escape that the
    // mode has not used.
    const auto pause = router.Register(*system, {.Id = ui::UiLayerIds::Pause, .SetVisible = [](bool) {}});
    StartPlacing("Фонарь");
    ui.Press(Key::Escape);
    EXPECT_FALSE(Controller().IsActive());
    EXPECT_FALSE(ui.IsShown("PlacementHud"));
    EXPECT_FALSE(pause.IsOpen());
    ui.Press(Key::Escape);
    EXPECT_TRUE(pause.IsOpen());
}

TEST_F(Placing, ANewModeLeavesNoObjectOrMaterialOfTheLastBehind) {
    // Counted before the mode begins, so a ghost left behind after the right click would raise the
    // number.
    const auto objects = game.GetScene().ObjectCount();
    StartPlacing("Фонарь");
    const auto* material = &GhostMaterial();
    Click(engine::MouseButton::Right);
    EXPECT_EQ(game.GetScene().ObjectCount(), objects);
    StartPlacing("Стол");
    // The same address shows that the next mode reuses the ghost's material and does not make
    // another.
    EXPECT_EQ(&GhostMaterial(), material);
}

TEST_F(Placing, TheModeEndsWithTheWorldSession) {
    StartPlacing("Фонарь");
    // An empty state means that the player is no longer in the world. The click that follows must
    // find the mode over and build nothing.
    session->CurrentState = {};
    Click();
    EXPECT_FALSE(Controller().IsActive());
    EXPECT_THAT(Placed(), IsEmpty());
    EXPECT_THAT(ShownPreviews(), IsEmpty());
}

}  // namespace
}  // namespace quarne::building
