/*
 * Checks the settings store through its document on disk: writing defaults, saving, refusing
 * broken text, migrating the flat layout and normalizing values. The fixture puts a text at the
 * store's own path and loads it, so the same store goes through one document after another.
 * Normalization is also called directly on data built in the test, where the result depends on
 * several fields at once or on the device.
 */
#include "engine/render/quality.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace quarne::shell {
namespace {

struct SettingsStore : testing::Test {
    const GameSettingsData& LoadFrom(std::string_view document) {
        base::WriteAtomically(Store.SettingsPath(), document);
        return Store.Load();
    }

    tests::TestEngine Engine;
    GameSettingsStore Store{Engine};
};

TEST_F(SettingsStore, WritesTheDefaultsAtTheFirstStartAndKeepsWhatIsSaved) {
    // With no document on disk the store gives the defaults and also writes them.
    auto edited = Store.Current();
    EXPECT_EQ(edited, GameSettingsData::CreateDefaults(Engine));
    EXPECT_TRUE(base::FileExists(Store.SettingsPath()));

    edited.Audio.UiVolume = 0.3f;
    edited.Controls.Desktop.MouseSensitivity = 2;
    edited.Controls.Mobile.Camera.OrbitHalfLife = 9;
    edited.Gameplay.LanguageCode = "en";
    EXPECT_TRUE(Store.Save(edited));

    // A second store has only the file to go by, so equality shows that the edited values survive
    // the way through the document.
    EXPECT_EQ(GameSettingsStore(Engine).Current(), edited);
    // Saving passes through a ".tmp" neighbour, which must not be left behind.
    EXPECT_FALSE(base::FileExists(Store.SettingsPath().string() + ".tmp"));
}

TEST_F(SettingsStore, AFailedSaveIsReportedAndLeavesTheOldDocument) {
    auto edited = Store.Current();
    const auto before = base::ReadText(Store.SettingsPath());
    // A folder with something in it now occupies the path of the temporary file, so the save
    // cannot write there.
    base::CreateFolder(Store.SettingsPath().string() + ".tmp/in-the-way");
    edited.Gameplay.ShowFps = true;

    EXPECT_FALSE(Store.Save(edited));

    EXPECT_EQ(base::ReadText(Store.SettingsPath()), before);
    // The new values count in memory even though they did not reach the disk.
    EXPECT_TRUE(Store.Current().Gameplay.ShowFps);
    EXPECT_TRUE(Engine.Log.Contains("Unable to save game settings to "));
}

TEST_F(SettingsStore, ABrokenDocumentGivesTheDefaultsAndIsNotOverwritten) {
    // One text is cut off, one has a value of the wrong type, and one is no object.
    for (const std::string_view broken : {R"({"Audio": )", R"({"Audio": {"UiVolume": "loud"}})", "[]"}) {
        Engine.Log.Clear();
        EXPECT_EQ(LoadFrom(broken), GameSettingsData::CreateDefaults(Engine));
        EXPECT_EQ(Engine.Log.Count("Unable to load game settings. Defaults will be used. "), 1);
        // The file must keep its text, or a single mistake in it would cost the player all the
        // other settings.
        EXPECT_EQ(base::ReadText(Store.SettingsPath()), broken);
    }
}

TEST_F(SettingsStore, MigratesOnlyDocumentsOfTheFlatLayout) {
    // With no Desktop section the document counts as flat and its values move to their new places.
    // The 7 arrives there as 5, while the flat field itself still reads 7.
    const auto old = LoadFrom(R"({"Controls": {"MouseSensitivity": 7, "TouchAimAssist": false}})").Controls;
    EXPECT_EQ(old.Desktop.MouseSensitivity, 5);
    EXPECT_EQ(old.MouseSensitivity, 7);
    EXPECT_FALSE(old.Mobile.AimAssist);

    // The Desktop section marks the present layout, so its 2 stands and the flat 7 is not carried
    // over.
    const auto present = LoadFrom(R"({"Controls": {"Desktop": {"MouseSensitivity": 2}, "MouseSensitivity": 7}})");
    EXPECT_EQ(present.Controls.Desktop.MouseSensitivity, 2);
}

TEST_F(SettingsStore, BringsValuesIntoRange) {
    // Values outside their range go to the nearest limit, such as 120 to 110 for the field of
    // view. What the document leaves out, such as the width and the camera distance, is filled in.
    // The empty Desktop section keeps the document from being migrated.
    const auto& loaded = LoadFrom(R"({
        "Audio": {"MasterVolume": -1},
        "Graphics": {"FrameRateLimit": 0, "FieldOfView": 120, "ResolutionHeight": 900},
        "Controls": {"Desktop": {}, "Mobile": {"Camera": {"PitchMin": 3}}},
        "Gameplay": {"LanguageCode": "EN"}})");

    EXPECT_EQ(loaded.Audio.MasterVolume, 0);
    EXPECT_EQ(loaded.Graphics.FrameRateLimit, 30);
    EXPECT_EQ(loaded.Graphics.FieldOfView, 110);
    EXPECT_EQ(loaded.Graphics.ResolutionWidth, 1280);
    EXPECT_EQ(loaded.Graphics.ResolutionHeight, 900);
    EXPECT_EQ(loaded.Controls.Mobile.Camera.PitchMin, -5);
    EXPECT_EQ(loaded.Controls.Mobile.Camera.Distance, 3.7f);
    EXPECT_EQ(loaded.Gameplay.LanguageCode, "en");
    // Case is evened out, but a language that is not offered becomes "ru". This load comes last
    // because the reference above may show the new values afterwards.
    EXPECT_EQ(LoadFrom(R"({"Gameplay": {"LanguageCode": "de"}})").Gameplay.LanguageCode, "ru");
}

TEST_F(SettingsStore, ThePresetNameHoldsOverTheLevel) {
    // A name is matched without regard to case and beats the level, so "lOW" wins over 4. An
    // unknown name gives High even beside level 0. Only a blank name lets the level decide, and 99
    // is then limited to High.
    const struct {
        std::string Name;
        int Level;
        int Expected;
    } cases[] = {
        {"lOW", 4, engine::Quality::Low},
        {"Cinematic", 0, engine::Quality::High},
        {" ", 0, 0},
        {"", 99, engine::Quality::High},
    };
    for (const auto& [name, level, expected] : cases) {
        GameSettingsData data{.Graphics = {.QualityPresetName = name, .QualityLevel = level}};
        Store.Normalize(data);
        EXPECT_EQ(data.Graphics.QualityLevel, expected) << name;
        // The name is rewritten to that of the chosen level, so the two fields agree afterwards.
        EXPECT_EQ(data.Graphics.QualityPresetName, engine::Quality::LevelNames()[expected]);
    }
}

TEST(SettingsDisplayMode, IsAlwaysOneThatTheDeviceOffers) {
    using enum engine::DeviceKind;
    // A known mode wins over the flag whatever its case. The two names that the desktop does not
    // keep come out as the flag says, and the phone gives FullScreenWindow even for a stored
    // "Windowed".
    const struct {
        engine::DeviceKind Device;
        std::string Stored;
        bool Fullscreen;
        std::string Expected;
    } cases[] = {
        {Desktop, "exclusivefullscreen", false, "ExclusiveFullScreen"},
        {Desktop, "MaximizedWindow", false, "Windowed"},
        {Desktop, "Panorama", true, "FullScreenWindow"},
        {Phone, "Windowed", false, "FullScreenWindow"},
    };
    for (const auto& [device, stored, fullscreen, expected] : cases) {
        tests::TestEngine engine({.Device = device});
        GameSettingsData data{.Graphics = {.DisplayModeName = stored, .Fullscreen = fullscreen}};
        engine.Service<GameSettingsStore>().Normalize(data);
        EXPECT_EQ(data.Graphics.DisplayModeName, expected);
        // The flag is brought in line with the mode, not the other way round.
        EXPECT_EQ(data.Graphics.Fullscreen, expected != "Windowed");
    }
}

}  // namespace
}  // namespace quarne::shell
