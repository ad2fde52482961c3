/*
 * Checks the game's sounds by rendering the mixed output from a loopback device and comparing its
 * energy with the known clips. The manager picks up new buttons, menu changes and settings at
 * intervals, so a test changes something, calls `Refresh` and then listens. Each call to `Heard`
 * renders a further stretch of output, so the order of actions and listening decides which sound
 * is found.
 */
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "shell/audio/game_audio_manager.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "support/fake_ports.hpp"
#include "support/ui_driver.hpp"

#include <gmock/gmock.h>

namespace quarne::shell {
namespace {

struct GameAudio : testing::Test {
    GameAudio() {
        Output.OpenLoopbackDevice();
        Screen.Add<engine::Canvas>();
        // The lambda reads the flag anew on each call, so tests open and close the menu by setting
        // `PauseMenuOpen`.
        Manager = &GameAudioManager::EnsureCreated(Engine, Ports, [this] { return PauseMenuOpen; });
    }

    // Steps slightly past the interval, so that a refresh falls within it.
    void Refresh() { Engine.StepFor(GameAudioManager::RefreshSeconds + 0.05); }

    engine::Button& AddButton(const std::string& label, std::function<void()> action = {}) {
        auto& object = Screen.AddChild(label);
        // Buttons are 60 high and placed 70 apart, so they do not overlap and the pointer meets
        // just one.
        engine::RectOf(object).SetPosition({0, 70.0f * static_cast<float>(object.SiblingIndex())}).SetSize({200, 60});
        object.Add<engine::CanvasImage>();
        object.AddChild("Label").Add<engine::Text>(label);
        auto& button = object.Add<engine::Button>(std::move(action));
        // Lets the manager find the button before the test hovers over it.
        Refresh();
        return button;
    }

    /// The interface sound that comes out of the device, known by its energy: its name, "nothing" or "a mixture".
    std::string Heard() {
        const auto energyOf = [](const auto& samples, double scale) {
            double sum = 0;
            for (const double sample : samples)
                sum += sample * sample * scale * scale;
            return sum;
        };
        const double heard = energyOf(Output.RenderLoopback(1.5), 1);
        for (const std::string name : {"hover", "click", "confirm", "back", "error", "menu_open", "menu_close"}) {
            // Clip samples are 16-bit integers, so they are scaled by 1 / 32767 to compare with
            // the rendered output.
            const auto clip = Engine.Service<engine::Assets>().Require<engine::AudioClip>("Quarne/Audio/UI/ui_" + name);
            // The energies must agree within one percent. A ratio of 1.005 names the clip, while
            // 1.02 does not, so an added second sound normally ends up as a mixture.
            if (std::abs(heard / energyOf(clip->Samples, 1.0 / INT16_MAX) - 1) < 0.01)
                return name;
        }
        return heard < 1e-6 ? "nothing" : "a mixture";
    }

    std::string HoverAndClick(engine::Button& button) {
        Driver.Hover(button);
        // The hover sound is rendered before the click, or the two would be heard together.
        const auto hover = Heard();
        Driver.Click(button);
        return hover + ", " + Heard();
    }

    bool PauseMenuOpen = false;
    // The driver, the audio output and the screen below are made from the engine, so it must be
    // declared before them.
    tests::TestEngine Engine;
    tests::UiDriver Driver{Engine};
    engine::AudioOutput& Output = Engine.Service<engine::AudioOutput>();
    engine::SceneObject& Screen = Engine.Create("Screen");
    std::shared_ptr<tests::FakePorts> Ports = std::make_shared<tests::FakePorts>();
    GameAudioManager* Manager = nullptr;
};

TEST_F(GameAudio, AButtonPlaysTheOneSoundThatSuitsItsLabel) {
    EXPECT_EQ(HoverAndClick(AddButton("Apply")), "hover, click");
    // The label means "ENTER the world". Its mixed case and Cyrillic letters must not keep it from
    // being recognised.
    EXPECT_EQ(HoverAndClick(AddButton("ВОЙТИ в мир")), "hover, confirm");

    auto& locked = AddButton("Locked");
    locked.SetInteractable(false);
    EXPECT_EQ(HoverAndClick(locked), "nothing, nothing");

    auto& withOwnSounds = AddButton("Kit");
    UiSoundEmitter::Exempt(withOwnSounds);
    // `AddButton` has already refreshed once, so the exemption must also work on a button the
    // manager has seen.
    Refresh();
    EXPECT_EQ(HoverAndClick(withOwnSounds), "nothing, nothing");

    // The label means "Cancel". Its action destroys the whole screen, and the sound must still
    // play although the button is gone.
    EXPECT_EQ(HoverAndClick(AddButton("Отмена", [&] { Screen.Destroy(); })), "hover, back");
}

TEST_F(GameAudio, ThePauseMenuSoundsOnlyWhenItChangesWithinAScene) {
    PauseMenuOpen = true;
    Refresh();
    EXPECT_EQ(Heard(), "menu_open");
    PauseMenuOpen = false;
    Refresh();
    EXPECT_EQ(Heard(), "menu_close");

    PauseMenuOpen = true;
    // The menu flag and the scene change within the same interval, so the manager must take the
    // new flag as its starting point and stay silent.
    Engine.GetScene().Load("GameScene");
    Refresh();
    EXPECT_EQ(Heard(), "nothing");
}

TEST_F(GameAudio, TheWindBlowsOnlyInTheWorldAndAtTheSetVolume) {
    // Relies on the wind being the last audio source added to the manager's object.
    const auto& wind = *Manager->Object().GetAll<engine::AudioSource>().back();
    Engine.Service<GameSettingsStore>().Save({.Audio = {.MasterVolume = 0.5f}});
    Ports->CurrentState = ports::ZeltoClientState::CharacterActive;
    Refresh();
    EXPECT_FLOAT_EQ(wind.Volume, 0.18f);
    EXPECT_NE(Heard(), "nothing");

    Ports->CurrentState = ports::ZeltoClientState::ZoneConnected;
    Refresh();
    EXPECT_FALSE(wind.IsPlaying());
}

TEST_F(GameAudio, ItsListenerStandsInWhileThereIsNoOther) {
    const auto& fallback = *Manager->Object().Get<engine::AudioListener>();
    // Stands for a scene camera. While its listener exists the manager's own must be off, and it
    // must return once the camera is destroyed.
    auto& camera = Engine.Create().Add<engine::AudioListener>();
    Refresh();
    EXPECT_FALSE(fallback.IsEnabled());
    camera.Object().Destroy();
    Refresh();
    EXPECT_TRUE(fallback.IsEnabled());
}

TEST(GameAudioWithoutClips, WarnsOnceAndPlaysOn) {
    const tests::TemporaryFolder assets;
    // The asset folder is empty, so no clip can be loaded.
    tests::TestEngine engine({.AssetFolder = assets.Path()});
    GameAudioManager::EnsureCreated(engine, nullptr).PlayHover();
    // Asks for the manager again and plays another missing sound. The warning must still appear
    // only once, and the missing ports must cause no error.
    GameAudioManager::EnsureCreated(engine, nullptr).PlayError();
    engine.StepFor(1);
    EXPECT_THAT(engine.Log.Warnings(), testing::ElementsAre("One or more Quarne audio resources were not loaded."));
    EXPECT_THAT(engine.Log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace quarne::shell
