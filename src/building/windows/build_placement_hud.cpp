/*
 * Shows the player what the placement controller is doing, and hides the panel while no mode is
 * active. `StateChanged` leads to `Refresh`, which writes the current verdict and the key hints,
 * while `Feedback` puts the outcome of a click in the same line for a time.
 */
#include "building/windows/build_placement_hud.hpp"

#include "building/catalog/build_object_definition.hpp"
#include "building/placement/build_placement_controller.hpp"
#include "building/windows/build_ui_factory.hpp"

#include <string>

namespace quarne::building {
namespace {

namespace factory = BuildUiFactory;
using engine::Align;

constexpr int CanvasOrder = 20500;
constexpr engine::Color GoodColor{0.55f, 1, 0.68f, 1};
constexpr engine::Color BadColor{1, 0.55f, 0.5f, 1};
constexpr const char* KeyHints =
    "\n<size=13>ЛКМ — действие  •  Q/E — поворот  •  R/F — масштаб  •  G — сетка  •  ПКМ/Esc — выход</size>";

}  // namespace

BuildPlacementHud::BuildPlacementHud(BuildPlacementController& shown) : controller(shown) {}

void BuildPlacementHud::OnCreate() {
    factory::Canvas(Object(), CanvasOrder);
    root = factory::PanelRoot(Object(), "PlacementHud", {0.31f, 0.02f}, {0.69f, 0.02f}, {0, 0}, {0, 122});
    factory::Vertical(*root, /*spacing=*/4, /*padding=*/10);
    title = factory::Text(*root, "Размещение", {.Size = 20, .Bold = true, .Align = Align::Center}, /*height=*/30);
    state = factory::Text(*root, "", {.Size = 15, .Align = Align::Center, .Rich = true}, /*height=*/60);

    Listen(controller->StateChanged, [this] { Refresh(); });
    Listen(controller->Feedback, [this](const std::string& message, bool success) {
        ShowState(message, success);
        // Unscaled time, so that a slowed or stopped game clock does not hold the message.
        feedbackUntil = Time().UnscaledNow + FeedbackSeconds;
    });
    Refresh();
}

void BuildPlacementHud::Refresh() {
    root->SetActive(controller->IsActive());
    if (!controller->IsActive()) {
        // Drops the hold on an old message, so that the next mode starts with its own verdict.
        feedbackUntil = 0;
        return;
    }

    const auto* selected = controller->Selected();
    // No definition means removal, which has no object name to show.
    title->SetText(selected ? std::string_view(selected->DisplayName) : "Удаление объектов");
    // No timer is needed to end the message: the controller raises `StateChanged` in each frame it
    // aims, and the first one after the deadline writes the verdict again.
    if (Time().UnscaledNow >= feedbackUntil)
        ShowState(controller->ValidationMessage() + KeyHints, controller->IsValid());
}

void BuildPlacementHud::ShowState(std::string_view text, bool good) {
    state->SetText(text);
    state->SetColor(good ? GoodColor : BadColor);
}

}  // namespace quarne::building
