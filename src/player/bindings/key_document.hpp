#pragma once

#include "base/files.hpp"
#include "base/text.hpp"
#include "engine/input/controls.hpp"

#include <map>

namespace quarne::engine {
class Engine;
}

namespace quarne::player {

template <base::Enum Action>
using KeyProfile = std::map<Action, engine::Key>;

/// Where the player's binding documents are kept.
base::Path InputFolder(const engine::Engine& engine);

/// The document in `InputFolder` in which earlier versions kept the whole action set. It is only ever deleted.
inline constexpr std::string_view LegacyActionSetFileName = "gameplay.inputactions.json";

/// A file that gives actions their keys, both by name.
struct KeyDocument {
    struct Entry {
        std::string Action;
        std::string Key;

        static void Describe(auto& self, auto& json) {
            json.Field(self.Action, "action");
            json.Field(self.Key, "key");
        }
    };

    std::vector<Entry> Bindings;

    static void Describe(auto& self, auto& json) { json.Field(self.Bindings, "bindings"); }

    /// Raises `IoError` when the file cannot be read, and `InvalidData` when it can but makes no sense.
    static KeyDocument Read(const base::Path& path);
    void Write(const base::Path& path) const;

    template <base::Enum Action>
    static KeyDocument Of(const KeyProfile<Action>& profile) {
        KeyDocument document;
        for (const auto& [action, key] : profile)
            document.Bindings.emplace_back(std::string(base::EnumName(action)), std::string(base::EnumName(key)));
        return document;
    }

    /// Later entries win. One with an unknown name, or without a key, is skipped.
    template <base::Enum Action>
    void ApplyTo(KeyProfile<Action>& profile) const {
        for (const auto& entry : Bindings) {
            const auto action = TryParseName<Action>(entry.Action);
            const auto key = TryParseName<engine::Key>(entry.Key).value_or(engine::Key::None);
            if (action && key != engine::Key::None)
                profile[*action] = key;
        }
    }

private:
    template <base::Enum E>
    static std::optional<E> TryParseName(std::string_view name) {
        for (const auto value : base::EnumValues<E>()) {
            if (base::EqualsIgnoreCase(base::EnumName(value), name))
                return value;
        }
        return std::nullopt;
    }
};

}  // namespace quarne::player
