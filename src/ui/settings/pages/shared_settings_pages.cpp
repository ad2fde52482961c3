/*
 * Builds the audio, gameplay and language pages. The first two turn values from the working copy
 * into text and hand it to one shared builder, so they show the state at build time and do not
 * follow later changes. The language page is the one with a control: its dropdown and its reset
 * both go through SwitchLanguage, which updates the working copy and the running localization
 * together.
 */
#include "ui/settings/pages/shared_settings_pages.hpp"

#include "shell/localization/game_localization.hpp"
#include "shell/settings/game_settings_data.hpp"
#include "ui/settings/settings_form.hpp"
#include "ui/settings/settings_ui_factory.hpp"

namespace quarne::ui {

using engine::SceneObject;
using shell::GameLocalization;
using shell::GameSettingsData;
using namespace shell::LocalizationKeys;
namespace Factory = SettingsUiFactory;

namespace {

/// Rows of values between two notes.
struct ReadOnlyPage {
    // Owns its strings, because values such as percentages are made on the spot.
    struct Row {
        std::string Label;
        std::string Value;
    };

    std::string Name;
    // This and Plan are only views, so the text behind them must last until BuildReadOnly returns.
    std::string_view Status;
    std::vector<Row> Rows;
    float ValueWidth;
    std::string_view Plan;
};

SceneObject& BuildReadOnly(SceneObject& parent, const ReadOnlyPage& content) {
    // The callback is empty because nothing on such a page can change. The form's toggles, sliders
    // and dropdowns call it without a check, and calling an empty std::function throws, so an
    // editable row here would need a real callback.
    const auto page = SettingsForm::CreatePage(parent, content.Name, {});
    page.AddNote(std::string(Settings.SectionStatus) + "Card", Settings.SectionStatus, content.Status);
    for (const auto& [label, value] : content.Rows) {
        // The label also forms the row's object name, so the name varies with the label's text.
        auto& row = Factory::CreateSettingRow(page.Object(), label + "Row", 58);
        Factory::AddRowLabel(row, label);
        auto& shown =
            Factory::CreateText(row, value, {.Size = 15, .Align = engine::Align::Right, .Color = Factory::AccentColor});
        // One width for all values of a page, which with right alignment lines them up in a
        // column.
        Factory::SetWidth(shown.Object(), content.ValueWidth);
    }
    page.AddNote(std::string(Settings.IntegrationPlan) + "Card", Settings.IntegrationPlan, content.Plan);
    return page.Object();
}

std::string YesOrNo(bool value) {
    return value ? Common.Yes : Common.No;
}

// Sets both places in one step, so that the working copy and the running game name the same
// language.
void SwitchLanguage(engine::Engine& engine, GameSettingsData& workingCopy, std::string_view code) {
    workingCopy.Gameplay.LanguageCode = code;
    engine.Service<GameLocalization>().SetLanguage(code);
}

}  // namespace

SceneObject& AudioSettingsPage::Build(SceneObject& parent, GameSettingsData& workingCopy,
                                      const std::function<void()>&) const {
    const auto& audio = workingCopy.Audio;
    // Volumes are stored as fractions: 0.8 is shown as 80%.
    return BuildReadOnly(parent, {.Name = "AudioPage",
                                  .Status = Settings.AudioPlaceholder,
                                  .Rows = {{Settings.MasterVolume, PercentText(audio.MasterVolume)},
                                           {Settings.Music, PercentText(audio.MusicVolume)},
                                           {Settings.Effects, PercentText(audio.EffectsVolume)},
                                           {Settings.InterfaceVolume, PercentText(audio.UiVolume)}},
                                  .ValueWidth = 260,
                                  .Plan = Settings.AudioPlan});
}

void AudioSettingsPage::ResetToDefaults(engine::Engine&, GameSettingsData& workingCopy) const {
    // Puts back the audio section only. Rows already built keep their old text.
    workingCopy.Audio = {};
}

SceneObject& GameplaySettingsPage::Build(SceneObject& parent, GameSettingsData& workingCopy,
                                         const std::function<void()>&) const {
    const auto& gameplay = workingCopy.Gameplay;
    return BuildReadOnly(parent, {.Name = "GameplayPage",
                                  .Status = Settings.GameplayPlaceholder,
                                  .Rows = {{Settings.ShowFps, YesOrNo(gameplay.ShowFps)},
                                           {Settings.ShowDebugOverlay, YesOrNo(gameplay.ShowDeveloperOverlay)},
                                           {Settings.InteractionHints, YesOrNo(gameplay.ShowInteractionHints)}},
                                  .ValueWidth = 320,
                                  .Plan = Settings.GameplayPlan});
}

void GameplaySettingsPage::ResetToDefaults(engine::Engine&, GameSettingsData& workingCopy) const {
    // Gives every gameplay field its initial value, LanguageCode among them.
    workingCopy.Gameplay = {};
}

SceneObject& LanguageSettingsPage::Build(SceneObject& parent, GameSettingsData& workingCopy,
                                         const std::function<void()>& changed) const {
    const auto page = SettingsForm::CreatePage(parent, "LanguagePage", changed);
    const auto card = page.AddCard({.Name = "LanguageCard",
                                    .Title = Language.Interface,
                                    .Description = Language.AppliesImmediately,
                                    .Padding = 18,
                                    .Spacing = 10});
    // The labels must stand in the same order as SupportedLanguages, since the chosen index is
    // looked up there. Any stored code other than English selects entry 0, Russian.
    card.AddDropdown(Language.Interface, {Language.Russian, Language.English},
                     workingCopy.Gameplay.LanguageCode == GameLocalization::English ? 1 : 0,
                     [&engine = parent.GetEngine(), &workingCopy](int index) {
                         SwitchLanguage(engine, workingCopy, GameLocalization::SupportedLanguages.at(index));
                     });
    return page.Object();
}

void LanguageSettingsPage::ResetToDefaults(engine::Engine& engine, GameSettingsData& workingCopy) const {
    // Touches just the language code, so the other gameplay options keep their values.
    SwitchLanguage(engine, workingCopy, GameLocalization::Russian);
}

}  // namespace quarne::ui
