/*
 * Runs a whole client inside the test process, takes it through registration into the world, and
 * notes where its controls are drawn, in window pixels. A phone yields the register button and the
 * joystick and returns early; a desktop goes on to a point in the world, two windows and the pause
 * menu. The desktop steps share one client and use Escape to get back to the bare world, so their
 * order matters. The pause menu comes last because it ends with a question still open.
 */
#include "journey/landmarks.hpp"

#include "app/whole_client.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/screen.hpp"

namespace quarne::tests {
namespace {

using engine::Key;

// Takes the camera's position off the point before projecting it. Division by w gives -1 to 1,
// which is then stretched over the window: 0 across a width of 1366 becomes (0 + 1) * 0.5 * 1366 =
// 683.
engine::Vec2 OnScreen(engine::Engine& engine, engine::Vec3 point) {
    const auto& camera = *engine::Camera::Main(engine);
    const auto clip = camera.ViewProjection() * glm::vec4(point - camera.Object().Position(), 1);
    return (engine::Vec2(clip) / clip.w + 1.0f) * 0.5f * engine::Vec2(engine.Service<engine::Screen>().Size);
}

void SurveyWindows(UiDriver& ui, Landmarks& marks) {
    ui.Press(Key::I);
    marks.FirstSlot = ui.PointOn("Slot_0");
    marks.LastSlot = ui.PointOn("Slot_23");
    ui.Press(Key::Escape);

    ui.Press(Key::B);
    marks.FirstBuildEntry = ui.PointOn(*ui.Find("PlayerBuild/Content").Children().front());
    ui.Press(Key::Escape);
}

void SurveyPauseMenu(WholeClient& client, Landmarks& marks) {
    auto& ui = client.Ui;
    // Looks a control up by its caption in the client's current language, not by its name.
    const auto caption = [&](std::string_view key) { return ui.PointOn(ui.FindText(client.Text(key))); };
    ui.Press(Key::Escape);
    marks.Settings = caption("settings.title");
    marks.ReturnToMenu = caption("pause.return_to_menu");
    marks.Exit = caption("pause.exit");

    // Escape closes the settings but must leave the pause menu open, as the click on Exit below
    // uses a place measured before.
    ui.ClickAt(marks.Settings);
    marks.VSync = ui.PointOn("settings.graphics.vsyncToggle");
    marks.Apply = ui.PointOn("Footer/common.applyButton");
    ui.Press(Key::Escape);

    ui.ClickAt(marks.Exit);
    marks.Confirm = caption("common.confirm");
}

}  // namespace

Landmarks Survey(engine::DeviceKind device, engine::Int2 windowSize) {
    const Servers servers;
    WholeClient client(servers.ClientSettings(), {.Device = device});
    client.Engine.Service<engine::Screen>().Size = windowSize;
    app::StartClient(client.Engine);  // In the language of a first start.
    client.AwaitState(WholeClient::State::Login);

    Landmarks marks;
    marks.Register = client.Ui.PointOn("RegisterButton");
    client.CreateAccount("surveyor");
    client.EnterWorld();
    if (client.Engine.IsPhone()) {
        marks.Joystick = client.Ui.PointOn("MoveJoystick");
        marks.JoystickTop = client.Ui.PointOn("MoveJoystick", {0.5f, 1});
        return marks;
    }

    constexpr engine::Vec3 FeetToChest{0, 1.1f, 0};
    client.Engine.StepFor(1);  // For the camera to come to rest.
    marks.Neighbour = OnScreen(client.Engine, client.Player().Position() + NeighbourOffset + FeetToChest);
    SurveyWindows(client.Ui, marks);
    SurveyPauseMenu(client, marks);
    return marks;
}

}  // namespace quarne::tests
