#pragma once

#include "engine/scene/component.hpp"
#include "screens/developer/console_output.hpp"
#include "screens/developer/console_window.hpp"
#include "screens/developer/network_overlay.hpp"
#include "ui/router/ui_layer.hpp"

#include <memory>

namespace quarne::screens {

/// The testers' tool inside the client: the developer console, which is a layer of the router, and the network overlay,
/// which shows while its key is held. There is at most one, and it outlasts scene loads.
class RuntimeDeveloperUiController final : public engine::Component {
public:
    RuntimeDeveloperUiController() : Component(-9500) {}

    /// The one controller, bound to that port. A phone gets none.
    static RuntimeDeveloperUiController* EnsureCreated(engine::Engine& engine,
                                                       std::shared_ptr<ports::IDeveloperToolsPort> port);

    /// Leaves the present port for another, which may be null.
    void Initialize(std::shared_ptr<ports::IDeveloperToolsPort> value);

    void WriteConsole(std::string_view text) { output.Write(text); }
    const std::string& ConsoleText() const { return output.Text(); }
    /// Runs one command line as if it had been typed.
    void Execute(std::string_view raw);

    bool IsDiagnosticsVisible() const { return diagnostics.IsVisible(); }
    /// Holds until the next frame, when the key decides again.
    void SetDiagnosticsVisible(bool visible);
    /// The router's callback. Others open the layer instead.
    void SetConsoleVisible(bool visible) { window.SetVisible(visible); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnOverlay() override;
    void OnDestroy() override;

    void SubscribeToPort();
    void EnsureWorldInterface();
    bool IsDiagnosticsKeyHeld() const;

    std::shared_ptr<ports::IDeveloperToolsPort> developer;
    base::Subscriptions portEvents;
    ui::UiLayerHandle consoleLayer;
    ConsoleOutput output;
    ConsoleWindow window;
    NetworkOverlay diagnostics;
};

}  // namespace quarne::screens
