#pragma once

#include "engine/scene/component.hpp"

#include <array>
#include <functional>

namespace quarne::engine {
class Button;
class ScrollView;
class Text;
}  // namespace quarne::engine

namespace quarne::shell {
struct GameSettingsData;
}

namespace quarne::ui {

/// A full screen for the options and bindings of keyboard, mouse and gamepad, which any of them can work.
class DesktopControlsScreen final : public engine::Component {
public:
    enum class DeviceTab { Keyboard, Gamepad };

    /// Covers the canvas that `source` is on, reusing that canvas's screen. Options are written into `settings`,
    /// which must last until the screen is hidden, and the caller decides when to save them.
    static void Show(engine::SceneObject& source, shell::GameSettingsData& settings, std::function<void()> changed);
    /// The screen of the object's canvas, shown or not.
    static DesktopControlsScreen* Find(engine::SceneObject& source);

    /// Cancels a rebinding that is under way.
    void Hide();
    void BuildTab(DeviceTab tab, bool preserveSelection);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { deviceWatch.Reset(); }
    void OnLateUpdate() override;

    void BuildSidebar();
    void BuildHeader();
    void BuildViewport();
    void ReadDevices();
    bool OwnsSelection() const;

    shell::GameSettingsData* editedSettings = nullptr;
    std::function<void()> whenChanged;
    DeviceTab activeTab = DeviceTab::Keyboard;
    bool builtWithGamepad = false;

    engine::ScrollView* scroll = nullptr;
    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    /// By `DeviceTab`.
    std::array<engine::Button*, 2> tabButtons{};
    base::Subscription deviceWatch;
};

}  // namespace quarne::ui
