#pragma once

#include "engine/scene/engine.hpp"

#include <map>

namespace quarne::engine {

/// Service: small values that outlast a run, in "preferences.json" of the data folder. Never put a secret here.
///
/// Nothing raises: a damaged file is logged and moved aside, and a failed save is logged.
class Preferences {
public:
    explicit Preferences(Engine& engine);

    bool Has(std::string_view key) const { return values.contains(key); }
    std::string GetText(std::string_view key, std::string_view fallback = "") const;
    int GetInteger(std::string_view key, int fallback = 0) const;

    void SetText(std::string_view key, std::string_view value);
    void SetInteger(std::string_view key, int value);
    void Delete(std::string_view key);

    /// Writes the changes, if there are any; false when that failed.
    bool Save();

private:
    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
};

}  // namespace quarne::engine
