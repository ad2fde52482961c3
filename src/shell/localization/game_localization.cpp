/*
 * Loads one table per language and turns a key into text from the chosen one. Initialize fills the
 * tables and a map from each text back to its key, then picks the language; Get goes through that
 * map first, and FormatList builds on Get. SetLanguage and ReloadTables raise LanguageChanged
 * last, so listeners that call Get read the new state.
 */
#include "shell/localization/game_localization.hpp"

#include "base/errors.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/platform/preferences.hpp"

#include <algorithm>
#include <cstdlib>

namespace quarne::shell {
namespace {

constexpr std::size_t RussianIndex = 0;

std::size_t IndexOf(std::string_view languageCode) {
    const auto& codes = GameLocalization::SupportedLanguages;
    const auto found = std::ranges::find(codes, languageCode);
    return found == codes.end() ? RussianIndex : static_cast<std::size_t>(found - codes.begin());
}

/// The first of these variables that is set holds, with a value such as "ru_RU.UTF-8".
bool IsSystemRussian() {
    for (const auto* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty is skipped, so the next one decides.
        if (const auto* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            return base::EqualsIgnoreCase(locale.substr(0, locale.find_first_of("_.@")), GameLocalization::Russian);
        }
    }
    return false;
}

}  // namespace

GameLocalization::GameLocalization(engine::Engine& owner) : engine(owner) {
    Initialize();
}

void GameLocalization::Initialize() {
    legacyTextToKey.clear();
    for (std::size_t index = 0; index < tables.size(); ++index) {
        tables[index] = LocalizationTable::Load(engine, SupportedLanguages[index]);
        // The first key to claim a text keeps it, and Russian entries go in before English ones.
        for (const auto& entry : tables[index].Entries())
            legacyTextToKey.try_emplace(entry.Value, entry.Key);
    }
    for (const auto& table : tables)
        table.Validate();

    const auto& preferences = engine.Service<engine::Preferences>();
    language = IndexOf(preferences.GetText(LanguagePreferenceKey, IsSystemRussian() ? Russian : English));
}

std::string GameLocalization::Get(std::string_view key) const {
    if (key.empty())
        return {};
    const auto legacy = legacyTextToKey.find(key);
    const auto resolved = legacy == legacyTextToKey.end() ? key : std::string_view(legacy->second);
    // In English this tries tables 1 and 0; in Russian it tries table 0 twice, with the same
    // result.
    for (const auto index : {language, RussianIndex}) {
        if (const auto* text = tables[index].Find(resolved))
            return *text;
    }
    return std::string(key);
}

std::string GameLocalization::FormatList(std::string_view key, std::span<const base::FormatArgument> values) const {
    auto text = Get(key);
    if (values.empty())
        return text;
    try {
        const auto culture = language == RussianIndex ? base::Culture::Russian : base::Culture::English;
        // A bad placeholder must not cost the player the message, so the catch below returns the
        // unformatted text.
        return base::FormatList(culture, text, values);
    } catch (const base::InvalidArgument& error) {
        base::LogWarning("Invalid localization format for '{0}': {1}", key, error.what());
        return text;
    }
}

bool GameLocalization::HasKey(std::string_view key) const {
    return std::ranges::all_of(tables, [&](const auto& table) { return table.Find(key) != nullptr; });
}

void GameLocalization::SetLanguage(std::string_view languageCode) {
    const auto wanted = IndexOf(languageCode);
    // Choosing the present language stores nothing: "en" on a first start in English leaves the
    // next start to the system's locale.
    if (wanted == language)
        return;
    language = wanted;
    auto& preferences = engine.Service<engine::Preferences>();
    preferences.SetText(LanguagePreferenceKey, CurrentLanguage());
    preferences.Save();
    LanguageChanged.Raise();
}

void GameLocalization::ReloadTables() {
    // This reads the stored preference again too, so the language itself can change here.
    Initialize();
    LanguageChanged.Raise();
}

}  // namespace quarne::shell
