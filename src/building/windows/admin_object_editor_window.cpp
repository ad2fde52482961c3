/*
 * Builds the administrator's panel once and then only reacts to clicks. A click in the list stores
 * a definition in `current`, and a mode button hands it to the placement controller while the
 * window closes. The option buttons change the controller directly, and its `StateChanged` signal
 * brings the result back to the two switches, so the window keeps no copy of their state.
 */
#include "building/windows/admin_object_editor_window.hpp"

#include "base/format.hpp"
#include "building/catalog/build_object_catalog.hpp"
#include "building/windows/build_ui_factory.hpp"

namespace quarne::building {
namespace {

namespace factory = BuildUiFactory;
using engine::Align;

constexpr int CanvasOrder = 21100;
constexpr float ButtonHeight = 48;
constexpr float ButtonSpacing = 6;
constexpr engine::Color StatusColor{0.65f, 0.78f, 0.9f, 1};
constexpr const char* Hint = "F8 — открыть админ-редактор";

}  // namespace

void AdminObjectEditorWindow::OnCreate() {
    factory::Canvas(Object(), CanvasOrder);
    auto& panel = factory::PanelRoot(Object(), "AdminObjects", {0.66f, 0.05f}, {1, 0.95f}, {0, 0}, {-24, 0});
    factory::Vertical(panel, /*spacing=*/8, /*padding=*/14);

    factory::Text(panel, "АДМИН: ОБЪЕКТЫ МИРА", {.Size = 25, .Bold = true}, /*height=*/42);
    // Rich text, because `Select` writes bold and size tags into it.
    selected = factory::Text(panel, "Объект не выбран", {.Size = 17, .Rich = true}, /*height=*/46);
    AddList(panel);
    AddModeRow(panel);
    AddOptionRow(panel);
    status = factory::Text(panel, Hint, {.Size = 14, .Align = Align::Center, .Color = StatusColor}, /*height=*/40);

    RegisterLayer(LayerId, panel);
}

void AdminObjectEditorWindow::AddList(engine::SceneObject& panel) {
    auto& list = factory::Scroll(panel);
    for (const auto& definition : Catalog().Objects) {
        const auto label = definition.DisplayName + "  " + factory::KeyCaption(definition.ModelKey);
        // The button keeps a reference to the catalogue's own entry, and `current` later points to
        // it. The entries must therefore stay in place for as long as the window or a mode uses
        // them.
        factory::Button(list, label, [this, &definition] { Select(definition); }, /*height=*/54, Align::Left);
    }
}

void AdminObjectEditorWindow::AddModeRow(engine::SceneObject& panel) {
    auto& row = factory::Row(panel, "Modes", /*height=*/50, ButtonSpacing);
    factory::Button(row, "Один", [this] { StartPlacement(BuildPlacementMode::Single); }, ButtonHeight);
    factory::Button(row, "Линия", [this] { StartPlacement(BuildPlacementMode::Line); }, ButtonHeight);
    // Removal needs no chosen object, so it goes past the check in `StartPlacement`.
    factory::Button(row, "Удалять", [this] { CloseAndBegin(nullptr, BuildPlacementMode::Remove); }, ButtonHeight);
}

void AdminObjectEditorWindow::AddOptionRow(engine::SceneObject& panel) {
    auto& controller = Controller();
    auto& row = factory::Row(panel, "Options", ButtonHeight, ButtonSpacing);
    const auto add = [&](const char* label, auto action) -> engine::Button& {
        return factory::Button(row, label, action, ButtonHeight);
    };
    auto& grid = add("Сетка", [&controller] { controller.SetGridSnap(!controller.GridSnap()); });
    auto& collisions = add("Коллизии", [&controller] { controller.SetCollisionCheck(!controller.CollisionCheck()); });
    // The scale buttons work only while the controller has a definition, as `SetScale` ignores the
    // call otherwise. `Begin` sets the scale back to 1.
    add("− масштаб", [&controller] { controller.SetScale(controller.Scale() - BuildPlacementController::ScaleStep); });
    add("+ масштаб", [&controller] { controller.SetScale(controller.Scale() + BuildPlacementController::ScaleStep); });

    // This outlives the method, but its captures refer to the controller and the buttons
    // themselves, not to the local names.
    const auto showSwitches = [&controller, &grid, &collisions] {
        factory::SetLit(grid, controller.GridSnap());
        factory::SetLit(collisions, controller.CollisionCheck());
    };
    // Lights the switches from the controller's state and not from the click, so the G key changes
    // them as well. The call after it sets the first state, before any signal has come.
    Listen(controller.StateChanged, showSwitches);
    showSwitches();
}

void AdminObjectEditorWindow::Select(const BuildObjectDefinition& definition) {
    // Only noted here. The controller learns of the choice when a mode button is pressed, so a
    // mode already running is not affected.
    current = &definition;
    selected->SetText(base::Format("Выбран: <b>{0}</b>\n<size=13>{1} v{2}</size>", definition.DisplayName,
                                   definition.ModelKey, definition.ModelVersion));
    // Takes away the request to choose an object first, if `StartPlacement` has put it there.
    status->SetText(Hint);
}

void AdminObjectEditorWindow::StartPlacement(BuildPlacementMode mode) {
    if (current)
        CloseAndBegin(current, mode);
    else
        status->SetText("Сначала выберите объект");
}

}  // namespace quarne::building
