/*
 * Gives building tests a world to build in: a test engine, a player session, a camera and sloping
 * ground, without the full client. The constructor prepares the session and the ground, and
 * Install then writes the configuration and creates the building system. After that a test aims
 * the camera, picks an object by its caption, clicks, and looks at the ghosts and the placed
 * objects. The helpers that aim or install also run a frame, so the system has seen the change
 * when they return.
 */
#pragma once

#include "base/files.hpp"
#include "building/build_runtime_system.hpp"
#include "building/catalog/build_object_catalog.hpp"
#include "building/placement/build_placement_controller.hpp"
#include "building/placement/local_placed_object.hpp"
#include "engine/landscape/height_field.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/camera.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "shell/configuration/configuration_file.hpp"
#include "support/fake_ports.hpp"
#include "support/fake_world.hpp"
#include "support/ui_driver.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarne::building {

/// A player in the world, on ground that is level up to z = 32, then rises by 1 in 4, and from z = 40 by 1 in 1.
class BuildingSite : public testing::Test {
protected:
    // At z = 36 the ground is at 1, and at z = 44 it is at 8 / 4 + 4 = 6.
    static float GroundAt(float z) { return std::clamp(z - 32, 0.0f, 8.0f) / 4 + std::max(z - 40, 0.0f); }

    BuildingSite() {
        session->EnterWorld();
        game.Service<player::DesktopInputContextState>().SetWorldState(session);
        camera.SetTag(std::string(engine::MainCameraTag));
        camera.Add<engine::Camera>();
        AddGround();
    }

    // Call it before Controller or ShownPreviews, which follow the handle that it fills. The
    // configuration is applied first, so that the system starts with it.
    void Install(bool administratorTools = false) {
        const auto file = game.DataFolder() / "config.json";
        base::WriteAtomically(file, administratorTools ? R"({"administratorToolsEnabled": true})" : "{}");
        shell::ApplyConfigurationFile(game, file);
        system = BuildRuntimeSystem::EnsureCreated(game, world);
        game.StepFrame();
    }

    /// Looks down at a point of the ground from a few steps south of it.
    void AimAt(float x, float z) {
        // The camera looks back along its own offset, so the middle of the view meets the ground
        // at exactly the given point.
        const engine::Vec3 offset(0, 3, -5.5f);
        camera.SetPose(engine::Vec3(x, GroundAt(z), z) + offset, engine::LookRotation(-offset));
        game.StepFrame();
    }

    /// Clicks the button whose caption begins so.
    void Choose(std::string_view caption) {
        const auto texts = ui.ShownTexts();
        const auto found = std::ranges::find_if(texts, [&](const auto& text) { return text.starts_with(caption); });
        // A failed assertion leaves only this helper; the test itself goes on.
        ASSERT_NE(found, texts.end()) << caption;
        ui.Click(ui.FindText(*found));
    }

    void StartPlacing(std::string_view displayName) {
        ui.Press(engine::Key::B);
        Choose(displayName);
    }

    void Click(engine::MouseButton button = engine::MouseButton::Left) {
        // Press and release are sent together, as in a quick click.
        tests::Send(game, {engine::MouseButtonEvent{button, true}, engine::MouseButtonEvent{button, false}});
    }

    BuildPlacementController& Controller() const { return system->Controller(); }
    std::vector<LocalPlacedObject*> Placed() const { return game.GetScene().FindAll<LocalPlacedObject>(); }
    std::vector<engine::SceneObject*> ShownPreviews() const {
        auto shown = system->Object().Children();
        // Hidden previews may remain as children, so only active ones count as shown.
        std::erase_if(shown, [](auto* child) { return child->Name() != "BuildPreview" || !child->IsActiveSelf(); });
        return shown;
    }

    // The engine comes first because the members below are built from it, and so it is also
    // destroyed last.
    tests::TestEngine game;
    tests::UiDriver ui{game};
    std::shared_ptr<tests::FakePorts> session = std::make_shared<tests::FakePorts>();
    std::shared_ptr<tests::FakeWorld> world = std::make_shared<tests::FakeWorld>();
    ui::UiScreenRouter& router = ui::UiScreenRouter::Instance(game);
    engine::SceneObject& camera = game.Create("Camera");
    engine::Handle<BuildRuntimeSystem> system;

private:
    void AddGround() {
        constexpr int Resolution = 65;
        constexpr engine::Vec3 Size(64);
        std::vector<float> heights;
        // 65 samples over 64 units put one on each whole unit. Heights are stored as a share of
        // the tile's height: 6 becomes 6 / 64. Along x the ground does not change.
        for (int z = 0; z < Resolution; ++z)
            heights.insert(heights.end(), Resolution, GroundAt(static_cast<float>(z)) / Size.y);
        auto& tile = game.Create("Ground").Add<engine::TerrainTile>();
        tile.SetHeights(std::make_shared<engine::HeightField>(Resolution, heights, Size));
        tile.Object().Add<engine::TerrainCollider>();
    }
};

}  // namespace quarne::building
