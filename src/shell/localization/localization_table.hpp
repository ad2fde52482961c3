#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::engine {
class Engine;
}

namespace quarne::shell {

struct LocalizationEntry {
    std::string Key;
    std::string Value;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Key, "key");
        json.Field(self.Value, "value");
    }
};

/// The texts of one language.
class LocalizationTable {
public:
    /// Reads "Localization/<code>.json". A missing or broken document is logged and gives an empty table.
    static LocalizationTable Load(engine::Engine& engine, std::string_view languageCode);

    /// Null when the language has no such key.
    const std::string* Find(std::string_view key) const;
    /// In the order of the document.
    const std::vector<LocalizationEntry>& Entries() const { return entries; }

    /// Logs each declared key that is missing here, and each key here that is not declared.
    void Validate() const;

private:
    void Add(const LocalizationEntry& entry);

    std::string code;
    std::vector<LocalizationEntry> entries;
    std::map<std::string, std::size_t, std::less<>> indexByKey;
};

}  // namespace quarne::shell
