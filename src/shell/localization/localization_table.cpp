/*
 * Turns one language's JSON document into a list of texts in document order, with a map from key
 * to list position beside it. Loading parses the document and passes its entries one by one to the
 * step that skips blank keys and repeats, so the list and the map grow together. Lookup then goes
 * from key to position to text. The check against the declared keys compares both sets in both
 * directions and only logs, leaving the table as it was.
 */
#include "shell/localization/localization_table.hpp"

#include "base/errors.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/assets/assets.hpp"
#include "shell/localization/localization_keys.hpp"

namespace quarne::shell {
namespace {

struct LocalizationFile {
    std::string Language;
    std::vector<LocalizationEntry> Entries;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Language, "language");
        json.Field(self.Entries, "entries");
    }
};

}  // namespace

LocalizationTable LocalizationTable::Load(engine::Engine& engine, std::string_view languageCode) {
    LocalizationTable table;
    table.code = languageCode;

    // Read past the asset cache, so that a reload sees an edited document.
    const engine::FolderSource builtIn(engine.AssetFolder());
    const auto fileName = base::Format("Localization/{0}.json", languageCode);
    if (!builtIn.Contains(fileName)) {
        base::LogError("The localization document '{0}' is missing.", fileName);
        return table;
    }
    try {
        for (const auto& entry : base::FromJson<LocalizationFile>(base::AsText(builtIn.Read(fileName))).Entries)
            table.Add(entry);
    } catch (const base::Error& error) {
        base::LogError("Failed to parse localization file '{0}': {1}", languageCode, error.what());
    }
    return table;
}

void LocalizationTable::Add(const LocalizationEntry& entry) {
    if (base::IsBlank(entry.Key))
        return;
    // The position is taken before the entry is appended, so it is the one the entry gets. The
    // first of two equal keys wins: a second "a" leaves the stored 0 and the list alone.
    if (indexByKey.try_emplace(entry.Key, entries.size()).second)
        entries.push_back(entry);
    else
        base::LogWarning("Duplicate localization key '{0}' in {1}.json.", entry.Key, code);
}

const std::string* LocalizationTable::Find(std::string_view key) const {
    const auto found = indexByKey.find(key);
    // The pointer leads into the list, so it lasts no longer than the table.
    return found == indexByKey.end() ? nullptr : &entries[found->second].Value;
}

void LocalizationTable::Validate() const {
    const auto declared = LocalizationKeys::All();
    for (const auto key : declared) {
        if (!Find(key))
            base::LogError("Localization key '{0}' is missing from {1}.json.", key, code);
    }
    for (const auto& entry : entries) {
        if (!declared.contains(entry.Key))
            base::LogWarning("Unknown localization key '{0}' in {1}.json.", entry.Key, code);
    }
}

}  // namespace quarne::shell
