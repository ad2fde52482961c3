#pragma once

#include <functional>
#include <string_view>

namespace quarne::engine {
class Engine;
class SceneObject;
}  // namespace quarne::engine

namespace quarne::shell {
struct GameSettingsData;
}

namespace quarne::ui {

/// One tab of the settings window. It keeps nothing: the window builds it anew whenever it is shown.
class ISettingsPage {
public:
    virtual ~ISettingsPage() = default;

    virtual std::string_view Id() const = 0;
    /// A localization key.
    virtual std::string_view Title() const = 0;
    /// Gives the page's root. Its controls edit the working copy, which outlives them, and then call `changed`.
    virtual engine::SceneObject& Build(engine::SceneObject& parent, shell::GameSettingsData& workingCopy,
                                       const std::function<void()>& changed) const = 0;
    virtual void ResetToDefaults(engine::Engine& engine, shell::GameSettingsData& workingCopy) const = 0;
};

}  // namespace quarne::ui
