/*
 * Keeps labels and dropdowns in the interface language through a component on the same object.
 * Bind adds or reuses that component and hands it the keys, which refreshes the control at once;
 * enabling it or changing the language does so again.
 */
#include "shell/localization/game_localization_ui.hpp"

#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/dropdown.hpp"
#include "shell/localization/game_localization.hpp"

namespace quarne::shell {

void LocalizedControl::OnEnable() {
    languageChanged = Service<GameLocalization>().LanguageChanged.Subscribe([this] { Refresh(); });
    // The language may have changed while the control was disabled and unsubscribed.
    Refresh();
}

void LocalizedText::Initialize(std::string_view key) {
    localizationKey = std::string(key);
    Refresh();
}

void LocalizedText::Refresh() {
    if (auto* label = Object().Get<engine::Text>(); label && localizationKey)
        label->SetText(Service<GameLocalization>().Get(*localizationKey));
}

void LocalizedDropdown::Initialize(std::vector<std::string> keys) {
    optionKeys = std::move(keys);
    Refresh();
}

void LocalizedDropdown::Refresh() {
    auto* dropdown = Object().Get<engine::Dropdown>();
    if (!dropdown || optionKeys.empty())
        return;
    // Translates a copy, because the next refresh needs the keys and not the texts of the last
    // language.
    auto options = optionKeys;
    for (auto& option : options)
        option = Service<GameLocalization>().Get(option);
    dropdown->SetOptions(std::move(options));
}

void GameLocalizationUi::Bind(engine::Text& label, std::string_view key) {
    label.Object().GetOrAdd<LocalizedText>().Initialize(key);
}

void GameLocalizationUi::Bind(engine::Dropdown& dropdown, std::vector<std::string> optionKeys) {
    dropdown.Object().GetOrAdd<LocalizedDropdown>().Initialize(std::move(optionKeys));
}

void GameLocalizationUi::ShowVerbatim(engine::Text& label, std::string_view text) {
    // A binding left in place would overwrite the text at its next refresh.
    if (auto* binding = label.Object().Get<LocalizedText>())
        binding->Remove();
    label.SetText(text);
}

}  // namespace quarne::shell
