/*
 * Runs the key and gamepad binding services in a whole test engine and checks what they do with
 * input, with their stored documents and with damaged ones. Each test starts the program on a
 * temporary data folder, changes bindings through the services or writes documents by hand, then
 * sends input and looks at the player's frame, the log and the files. Starting again on the same
 * folder shows what was really saved. Captures report through callbacks that append to one list,
 * so a test can check both their results and their order.
 */
#include "engine/platform/preferences.hpp"
#include "player/bindings/desktop_input_profile_store.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "player/bindings/gamepad_binding_overrides.hpp"
#include "player/bindings/gameplay_binding_coordinator.hpp"
#include "player/bindings/key_rebind_capture.hpp"
#include "player/input_fixture.hpp"

#include <gmock/gmock.h>

namespace quarne::player {
namespace {

using namespace engine;
using enum GameBindingAction;
using testing::ElementsAre;

// Data comes first because the path of the key file is built from it, and because it has to
// outlive the runs that use the folder.
struct Bindings : testing::Test {
    tests::TemporaryFolder Data;
    base::Path KeysFile = Data.Path() / "input/gameplay.keys.json";
    // Start replaces the whole scene: emplace destroys the old run before it builds the next.
    // References taken from an earlier run, such as services or the player's actions, are invalid
    // after that.
    std::optional<tests::InputScene> Run;
    std::vector<std::string> Outcomes;

    /// Starts the program anew on the same data folder.
    tests::TestEngine& Start() { return Run.emplace(EngineOptions{.DataFolder = Data.Path()}).Game; }
    GameKeyBindings& Keys() { return Run->Game.Service<GameKeyBindings>(); }
    GamepadBindingOverrides& Gamepad() { return Run->Game.Service<GamepadBindingOverrides>(); }

    // Notes the name of the captured key or "cancelled", so each capture that ends adds one entry.
    void CaptureKey() {
        KeyRebindCapture::Begin(
            Run->Game, [this](Key key) { Outcomes.emplace_back(base::EnumName(key)); },
            [this] { Outcomes.emplace_back("cancelled"); });
    }

    // Unlike a key capture, this notes the text that the service passes on, which is "X" for the
    // west button.
    void RebindGamepad(std::string_view action) {
        Gamepad().Begin(
            &Run->Actions, action, [this](const std::string& text) { Outcomes.push_back(text); },
            [this] { Outcomes.emplace_back("cancelled"); });
    }
};

TEST_F(Bindings, SwappedKeysWorkAtOnceAndAfterARestart) {
    Start();
    // W belongs to MoveForward, which gets Space in exchange. With all four keys down, W jumps,
    // Space moves forward, and 4 and D cancel each other out, hence a move of {0, 1}.
    Keys().Set(Jump, Key::W, true);
    Keys().Set(MoveLeft, Key::Digit4, true);

    // Start runs after each pass, so the first pass tests the running program, the second a
    // restarted one, and the check below the loop a third start. The jump count is 1 in both
    // passes because every start makes a new player.
    for (int run = 0; run < 2; ++run, Start()) {
        Send(Run->Game, {KeyEvent{Key::W}, KeyEvent{Key::Space}, KeyEvent{Key::Digit4}, KeyEvent{Key::D}});
        EXPECT_EQ(Run->Frame(), (PlayerInputFrame{.Move = {0, 1}, .Jump = true, .JumpPressGeneration = 1}));
        EXPECT_THAT(Run->Game.Log.Errors(), testing::IsEmpty());
    }
    EXPECT_EQ(Run->Actions.FindAction("Move")->EffectivePath(3), "<Keyboard>/4");
}

TEST_F(Bindings, ResettingOneKeySwapsAndKeepsTheOthers) {
    Start();
    Keys().Set(Inventory, Key::B, true);
    Keys().Set(Jump, Key::W, true);
    // Jump gets Space back, which MoveForward holds by now, so MoveForward has to return to W.
    // Inventory keeps B, as it has no part in the swap.
    Keys().Reset(Jump, true);
    EXPECT_EQ(Keys().Get(MoveForward), Key::W);
    EXPECT_EQ(Keys().Get(Inventory), Key::B);

    Keys().Reset(Inventory, true);
    // With the last change undone nothing differs from the defaults, and the file goes away.
    EXPECT_FALSE(base::FileExists(KeysFile));
}

TEST_F(Bindings, ADamagedDocumentIsRepairedAsFarAsItMustBe) {
    // Kept tells whether the file is still there after the start. Warning is the beginning of the
    // expected log text; empty means that there must be no warning at all.
    const struct {
        std::string_view Document;
        Key JumpKey;
        bool Kept;
        std::string_view Warning;
    } cases[] = {
        {R"({"bindings":[{"action":"jump","key":"f"},{"action":"Fly","key":"G"},{"action":"Jump","key":"None"}]})",
         Key::F, true, ""},
        {"{}", Key::Space, true, ""},
        {R"({"bindings":[)", Key::Space, false, "Unable to load gameplay key bindings; defaults will be used: "},
        {R"({"bindings":[{"action":"Jump","key":"W"}]})", Key::Space, false,
         "CONTROL_BINDINGS_PROFILE_REPAIRED reason=duplicate key=W actions=MoveForward,Jump action=reset_to_defaults"},
    };
    // In the first document case does not matter, and the unknown action and the key "None" are
    // skipped silently, so Jump stays on F. In the last one Jump takes W, which MoveForward has by
    // default, and the whole profile falls back.
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.Document);
        base::WriteAtomically(KeysFile, stored.Document);
        const auto warnings = Start().Log.Warnings();
        EXPECT_EQ(Keys().Get(Jump), stored.JumpKey);
        EXPECT_EQ(base::FileExists(KeysFile), stored.Kept);
        EXPECT_THAT(base::Join(warnings, "\n"), testing::StartsWith(std::string(stored.Warning)));
        // Every text starts with an empty one, so the check above cannot notice an unexpected
        // warning.
        EXPECT_EQ(warnings.empty(), stored.Warning.empty());
    }
}

TEST_F(Bindings, ADocumentThatCannotBeReadIsNotDeleted) {
    base::CreateFolder(KeysFile.parent_path());
    std::filesystem::create_symlink("/proc/self/mem", KeysFile);  // Reading it fails, also for the superuser.

    EXPECT_TRUE(Start().Log.Contains("Unable to load gameplay key bindings"));
    // Looks at the link itself, not at its target. A document with broken content is removed, but
    // one that merely fails to be read has to stay.
    EXPECT_TRUE(std::filesystem::is_symlink(KeysFile));
}

TEST_F(Bindings, ReportsAnActionSetThatLacksADefaultKey) {
    auto& game = Start();
    auto set = *game.Service<Assets>().Require<InputActionSet>("Quarne/Input/Player");
    // Changes a copy of the action set, in which this entry is Jump's key, and gives it to a
    // second player input. The error must name the expected and the actual path.
    set.Maps[0].Actions[2].Bindings[0].Path = "<Keyboard>/j";
    GameplayBindingCoordinator::ApplyAll(&game.Create().Add<PlayerInput>(std::make_shared<InputActionSet>(set)));

    EXPECT_THAT(game.Log.Errors(), ElementsAre("CONTROL_BINDINGS_INVALID reason=path_mismatch action=Jump "
                                               "expected=<Keyboard>/space actual=<Keyboard>/j"));
}

TEST_F(Bindings, InterfaceKeysCountOnlyDuringGameplay) {
    Tap(Start(), Key::I);
    EXPECT_TRUE(Keys().WasPressedThisFrame(Inventory));
    // No frame passes between the two questions: the same key press stops counting as soon as the
    // console is open.
    Run->Ui.Console = true;
    EXPECT_FALSE(Keys().WasPressedThisFrame(Inventory));
}

TEST_F(Bindings, ContextProfilesAreWrittenWhenMissingAndNeverRewrittenByReading) {
    const auto folder = KeysFile.parent_path();
    base::WriteAtomically(folder / "menu.bindings.json", R"({"bindings":[{"action":"back","key":"Backspace"}]})");
    base::WriteAtomically(folder / "console.bindings.json", "broken");
    auto& profiles = Start().Service<DesktopInputProfileStore>();

    // Three states side by side: the menu document is valid but names only one action, the console
    // document is broken, and the gameplay document is missing. The broken one yields the default,
    // logs its name and stays as it was; only the missing one is written.
    EXPECT_EQ(profiles.Get(DesktopInputContext::Menu, DesktopContextAction::Back), Key::Backspace);
    EXPECT_EQ(profiles.Get(DesktopInputContext::Menu, DesktopContextAction::ToggleDiagnostics), Key::None);
    EXPECT_EQ(profiles.Get(DesktopInputContext::Console, DesktopContextAction::Back), Key::Escape);
    EXPECT_TRUE(Run->Game.Log.Contains("console.bindings.json': "));
    EXPECT_EQ(base::ReadText(folder / "console.bindings.json"), "broken");

    Tap(Run->Game, Key::Tab);
    EXPECT_TRUE(profiles.WasPressedThisFrame(DesktopInputContext::Gameplay, DesktopContextAction::ToggleDiagnostics));
    EXPECT_EQ(KeyDocument::Read(folder / "gameplay.bindings.json").Bindings.size(), 5u);
}

TEST_F(Bindings, AKeyCaptureKeepsItsKeyToItselfAndTellsEveryOwnerHowItEnded) {
    auto& game = Start();
    bool windowSawEscape = false;
    const auto window = game.On(FramePhase::Interface).Subscribe([&] {
        // Collects over all frames, since a press is visible only in the frame in which it
        // happens.
        windowSawEscape |= game.Service<Input>().WasPressed(Key::Escape);
    });

    CaptureKey();
    // The second capture pushes out the first, whose owner is told "cancelled" at once or later,
    // but before "F" arrives.
    CaptureKey();
    Hold(game, Key::Enter);  // The key that started it.
    Tap(game, Key::F);
    CaptureKey();
    game.StepFrame();
    Tap(game, Key::Escape);

    EXPECT_THAT(Outcomes, ElementsAre("cancelled", "F", "cancelled"));
    EXPECT_FALSE(windowSawEscape);
    EXPECT_FALSE(KeyRebindCapture::IsCapturing(game));
}

TEST_F(Bindings, AGamepadRebindingTakesASuitableControlAndSurvivesARestart) {
    Start();
    RebindGamepad("Jump");
    // Neither a keyboard key nor a stick suits a button action, so the capture goes on waiting
    // until the west button comes.
    Send(Run->Game, {KeyEvent{Key::F}, GamepadStickEvent{GamepadStick::Left, {1, 0}}});
    Tap(Run->Game, GamepadButton::West);
    RebindGamepad("Sprint");
    Tap(Run->Game, GamepadButton::East);
    // There is no such action, so this ends as cancelled without any input. For Sprint it was the
    // east button that cancelled.
    RebindGamepad("Fly");
    EXPECT_THAT(Outcomes, ElementsAre("X", "cancelled", "cancelled"));
    EXPECT_TRUE(Run->Actions.FindAction("Jump")->IsEnabled() && Run->Actions.FindAction("Sprint")->IsEnabled());

    Start();
    // A restarted player counts from zero, so a count of 1 means that only one of these two taps
    // jumped.
    Tap(Run->Game, GamepadButton::South);
    Tap(Run->Game, GamepadButton::West);
    EXPECT_EQ(Run->Frame().JumpPressGeneration, 1u);
    EXPECT_EQ(Gamepad().LoadProfile().Bindings.at(0).Action, "Player/Jump");

    // Jump was the only override, so the preference goes with it instead of staying behind as an
    // empty profile.
    Gamepad().Reset(&Run->Actions, "Jump");
    EXPECT_FALSE(Run->Game.Service<Preferences>().Has(GamepadBindingOverrides::PreferenceKey));
}

TEST_F(Bindings, AGamepadRebindingOutlivesItsPlayerHarmlessly) {
    Start();
    RebindGamepad("Jump");
    Run->Player.Destroy();
    // The capture has to notice in this frame or the next that its player is gone. It reports
    // once, and the later button press adds no second outcome.
    Run->Game.StepFrame();
    Tap(Run->Game, GamepadButton::West);
    EXPECT_THAT(Outcomes, ElementsAre("cancelled"));
}

TEST_F(Bindings, OldAndUnparsableGamepadDocumentsGoButOneOfAnotherVersionStays) {
    auto& preferences = Start().Service<Preferences>();
    const auto legacyFile = KeysFile.parent_path() / "gameplay.inputactions.json";
    base::WriteAtomically(legacyFile, "{}");
    preferences.SetText(GamepadBindingOverrides::LegacyPreferenceKey, "{}");
    preferences.SetText(GamepadBindingOverrides::PreferenceKey, R"({"version":1,"bindings":[{"bindingId":"x"}]})");

    // The old file and the old preference are removed whatever they hold. The version 1 document
    // is read as an empty profile but stays stored, while the unparsable one further down is
    // deleted.
    GameplayBindingCoordinator::ApplyAll(&Run->Actions);
    EXPECT_FALSE(base::FileExists(legacyFile) || preferences.Has(GamepadBindingOverrides::LegacyPreferenceKey));
    EXPECT_TRUE(Gamepad().LoadProfile().Bindings.empty());
    EXPECT_TRUE(preferences.Has(GamepadBindingOverrides::PreferenceKey));

    preferences.SetText(GamepadBindingOverrides::PreferenceKey, "{");
    GameplayBindingCoordinator::ApplyAll(&Run->Actions);
    EXPECT_FALSE(preferences.Has(GamepadBindingOverrides::PreferenceKey));
}

}  // namespace
}  // namespace quarne::player
