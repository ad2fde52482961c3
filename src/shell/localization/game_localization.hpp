#pragma once

#include "base/format.hpp"
#include "base/signal.hpp"
#include "shell/localization/localization_table.hpp"

namespace quarne::shell {

/// Service: every text that the player reads, by key, in the interface language.
class GameLocalization {
public:
    static constexpr std::string_view Russian = "ru";
    static constexpr std::string_view English = "en";
    static constexpr std::string_view LanguagePreferenceKey = "quarne.ui.language";
    static constexpr std::array SupportedLanguages{Russian, English};

    /// Starts in the stored language, else in Russian on a Russian system and in English on any other.
    explicit GameLocalization(engine::Engine& owner);

    /// The text in the present language, else in Russian, else the argument itself.
    ///
    /// A text of either language stands for its key, so never pass what a player typed: a character called "Назад"
    /// would be translated.
    std::string Get(std::string_view key) const;

    /// Fills the text's placeholders, with numbers written as the language has them.
    template <class... Args>
    std::string Format(std::string_view key, const Args&... values) const {
        return FormatList(key, std::array<base::FormatArgument, sizeof...(Args)>{base::FormatArgument(values)...});
    }

    /// Whether every language has the key.
    bool HasKey(std::string_view key) const;

    std::string_view CurrentLanguage() const { return SupportedLanguages[language]; }
    /// Remembers the choice for the next start. An unknown code means Russian.
    void SetLanguage(std::string_view languageCode);
    void ReloadTables();

    base::Signal<> LanguageChanged;

private:
    void Initialize();
    std::string FormatList(std::string_view key, std::span<const base::FormatArgument> values) const;

    engine::Engine& engine;
    /// In the order of `SupportedLanguages`, which `language` indexes too.
    std::array<LocalizationTable, SupportedLanguages.size()> tables;
    std::size_t language = 0;
    std::map<std::string, std::string, std::less<>> legacyTextToKey;
};

}  // namespace quarne::shell
