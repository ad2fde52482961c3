/*
 * Keeps the preferences as text in a map that is read once, in the constructor. Setters and Delete
 * change only the map and mark it as changed; nothing reaches the disk before Save.
 */
#include "engine/platform/preferences.hpp"

#include "base/errors.hpp"
#include "base/files.hpp"
#include "base/json_record.hpp"
#include "base/log.hpp"

namespace quarne::engine {

Preferences::Preferences(Engine& engine) : file(engine.DataFolder() / "preferences.json") {
    if (!base::FileExists(file))
        return;
    try {
        values = base::FromJson<decltype(values)>(base::ReadText(file));
    } catch (const base::Error& error) {
        const auto aside = file.string() + ".damaged";
        base::LogError("The preferences in '{0}' cannot be used and are moved to '{1}': {2}", file.string(), aside,
                       error.what());
        // With an error code, rename does not throw. If it fails, the file stays where it is and
        // the preferences still start without its values.
        std::error_code ignored;
        std::filesystem::rename(file, aside, ignored);
    }
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInteger(std::string_view key, int fallback) const {
    const auto value = base::TryParseInteger(GetText(key));
    // A number outside the range of int gives the fallback and does not wrap around; 3000000000 is
    // such a case where int has 32 bits.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    // Has is asked separately because GetText gives "" for a missing key, so storing "" under a
    // new key would look like no change.
    changed |= !Has(key) || GetText(key) != value;
    values[std::string(key)] = value;
}

void Preferences::SetInteger(std::string_view key, int value) {
    SetText(key, std::to_string(value));
}

void Preferences::Delete(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

bool Preferences::Save() {
    try {
        if (changed)
            base::WriteAtomically(file, base::ToJson(values));
        // Reached only if the write did not throw. After a failure the mark stays set, and the
        // next Save tries again.
        changed = false;
    } catch (const base::IoError& error) {
        base::LogWarning("The preferences were not saved: {0}", error.what());
    }
    return !changed;
}

}  // namespace quarne::engine
