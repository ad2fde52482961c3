/*
 * Draws a centred strip with the position and heading of the player's object. OnUpdate handles the
 * toggle key and looks for that object while none is held, and OnOverlay formats its pose anew for
 * each draw. The strip gives way while the game is paused, the network overlay shows or the player
 * is not in a world. The panel is created once and found again on later calls.
 */
#include "screens/developer/player_coordinates_panel.hpp"

#include "base/format.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/singleton.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "screens/developer/runtime_developer_ui_controller.hpp"

#include <algorithm>
#include <cmath>

namespace quarne::screens {
namespace {

constexpr float PanelWidth = 360;
constexpr float PanelHeight = 42;
constexpr float TopMargin = 10;
constexpr float SideMargin = 10;
// Seconds between two searches while there is no target.
constexpr double ResolveInterval = 0.5;
constexpr engine::OverlayWindowStyle BoxStyle{.Color = {0.04f, 0.08f, 0.14f, 0.88f}, .TakesPointer = false};
constexpr engine::OverlayTextStyle TextStyle{
    .Size = 17, .Bold = true, .Align = engine::Align::Center, .Wrap = false, .Padding = {.Left = 10, .Right = 10}};

std::string DescribePose(const engine::SceneObject& object) {
    const auto position = object.Position();
    // Rounded first, so that a heading just short of north reads 0 and not 360.
    const float heading = PlayerCoordinatesPanel::NormalizeAngle(std::round(engine::YawOf(object.Rotation())));
    return base::Format("X: {0:F1}   Y: {1:F1}   Z: {2:F1}   Направление: {3:F0}°", position.x, position.y, position.z,
                        heading);
}

}  // namespace

void PlayerCoordinatesPanel::Install(engine::Engine& engine) {
    if (!engine.IsPhone())
        EnsureInstance(engine);
}

// An existing panel is returned as it is, so a call after each scene load adds no second strip and
// keeps the player's choice of visibility.
PlayerCoordinatesPanel& PlayerCoordinatesPanel::EnsureInstance(engine::Engine& engine) {
    auto& scene = engine.GetScene();
    if (auto* existing = scene.Find<PlayerCoordinatesPanel>(engine::Search::All))
        return *existing;
    return scene.CreatePersistent("PlayerCoordinatesPanel").Add<PlayerCoordinatesPanel>();
}

// Wraps in both directions: -90 gives 270, and 360 gives 0.
float PlayerCoordinatesPanel::NormalizeAngle(float angle) {
    constexpr float FullTurn = 360;
    return engine::Repeat(angle, FullTurn);
}

void PlayerCoordinatesPanel::OnUpdate() {
    if (Service<engine::Input>().WasPressed(ToggleKey))
        Visible = !Visible;
    // The search is limited to one per interval, so a scene without a player is not searched in
    // every frame. Unscaled time is used, so the wait does not depend on the game's time scale.
    if (!target && Time().UnscaledNow >= nextResolveAt) {
        nextResolveAt = Time().UnscaledNow + ResolveInterval;
        target = FindTarget();
    }
}

void PlayerCoordinatesPanel::OnOverlay() {
    if (!Visible || !target || IsInTheWay())
        return;
    auto& overlay = Service<engine::Overlay>();
    const auto text = DescribePose(*target);
    const auto safeArea = overlay.SafeArea();
    widestText = std::max(widestText, overlay.Measure(text, TextStyle, PanelWidth).x);
    // The width is at least PanelWidth, unless the safe area leaves less. With a safe area of 1920
    // and a widest text of 410 it is 410; with a safe area of 300 it is 280.
    const float width = std::min(safeArea.Size.x - 2 * SideMargin, std::max(PanelWidth, widestText));
    const engine::Rect strip{{safeArea.Center().x - width / 2, safeArea.Position.y + TopMargin}, {width, PanelHeight}};
    overlay.Window("PlayerCoordinates", strip, BoxStyle, [&] { overlay.Label(strip, text, TextStyle); });
}

// The object that carries the input bridge comes first, and the tag is consulted only when there
// is no bridge.
engine::SceneObject* PlayerCoordinatesPanel::FindTarget() const {
    const auto* bridge = GetScene().Find<player::LocalPlayerInputBridge>();
    return bridge ? &bridge->Object() : GetScene().FindTagged("Player");
}

bool PlayerCoordinatesPanel::IsInTheWay() const {
    // The controller may not exist, as on a phone, and then it cannot be in the way.
    const auto* tools = engine::FindSingleton<RuntimeDeveloperUiController>(GetEngine());
    // A body left behind by a lost connection stands under the sign-in screen, which has no use for its place.
    return Time().Scale == 0 || (tools && tools->IsDiagnosticsVisible()) ||
           !Service<player::DesktopInputContextState>().IsInWorld();
}

}  // namespace quarne::screens
