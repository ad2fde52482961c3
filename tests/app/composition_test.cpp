/*
 * Tests how the client is put together at its edges: what starts without a content check, what
 * becomes of a camera already in the scene, and how a character request ends. The tests share no
 * state; the last one replaces the session with a fake whose signals it raises by hand.
 */
#include "app/flow/character_creation.hpp"
#include "app/whole_client.hpp"
#include "engine/render/camera.hpp"
#include "player/camera/third_person_camera_runtime_settings.hpp"
#include "support/error_of.hpp"
#include "support/fake_ports.hpp"

#include <gmock/gmock.h>

namespace quarne::app {
namespace {

using testing::ElementsAre;

TEST(Composition, WithoutTheContentCheckSignInShowsAtOnceAndNoWorldIsComposed) {
    tests::WholeClient client({.CheckContentUpdatesOnStartup = false});
    StartClient(client.Engine);
    EXPECT_EQ(client.CurrentState(), tests::WholeClient::State::Login);

    std::string error;
    auto& world = client.Engine.Service<RuntimeWorldComposition>();
    // With no session in the world, the composition must refuse, say why, and leave no player
    // behind.
    EXPECT_FALSE(world.EnsureForAuthenticatedWorld(error));
    EXPECT_EQ(error, "Игровая сессия ещё не вошла в мир.");
    EXPECT_EQ(world.Player(), nullptr);
}

TEST(Composition, ACameraOfTheSceneIsAdoptedAndAPlayerWithoutACameraRootIsRefused) {
    tests::TestEngine engine;
    auto& camera = engine.Create("Untagged");
    camera.Add<engine::Camera>();
    engine.Create(std::string(player::FollowCameraName));
    WorldCompositionContext context{.Config = shell::ClientCompositionConfig::Load(engine),
                                    .Player = engine.Create("Bare")};

    EXPECT_EQ(tests::ErrorOf([&] { CameraInstaller::Install(engine, context); }),
              "Local player has no PlayerCameraRoot.");
    // Even after the refusal the scene's own camera must be the main one, with no second beside
    // it.
    EXPECT_EQ(&engine::Camera::Main(engine)->Object(), &camera);
    EXPECT_EQ(engine.GetScene().FindAll<engine::Camera>().size(), 1u);
}

TEST(CharacterCreation, EachRequestEndsOnceWithItsFirstAnswer) {
    tests::FakePorts session;
    CharacterCreation creation(session);
    std::vector<std::string> outcomes;
    const auto start = [&] {
        creation.Start(
            "Ann", [&](const auto& character) { outcomes.push_back(character.Name); },
            [&](const std::string& error) { outcomes.push_back(error); });
    };

    // The first request ends with "Ann", and the failure after it adds nothing. The second ends
    // with a blank failure, which becomes the default text, and the late character is dropped.
    start();
    session.CharacterCreated().Raise({.Character = {.Name = "Ann"}});
    session.ConnectionFailed().Raise("too late");
    start();
    session.ConnectionFailed().Raise(" ");
    session.CharacterCreated().Raise({.Character = {.Name = "Too late"}});
    EXPECT_THAT(outcomes, ElementsAre("Ann", "Character creation failed."));
}

}  // namespace
}  // namespace quarne::app
