/*
 * One dialog is built hidden and reused for every question. `Show` stores the two actions, binds
 * the texts and opens the router layer, and the router then makes the canvas visible through the
 * callback given at registration. Both buttons and the Back request end in `Answer`, which empties
 * the stored actions, closes the layer and runs the chosen one. The contents must exist before the
 * layer is registered, since registration hands over the button to select.
 */
#include "ui/dialogs/ui_confirmation_dialog.hpp"

#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/scene/singleton.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "shell/localization/localization_keys.hpp"
#include "ui/menu/runtime_menu_kit.hpp"
#include "ui/menu/runtime_responsive_panel.hpp"
#include "ui/platform/ui_platform_profile.hpp"
#include "ui/platform/ui_safe_area.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "ui/settings/settings_ui_factory.hpp"

namespace quarne::ui {
namespace {

namespace Keys = shell::LocalizationKeys;
using engine::Align;

/// Above the pause menu.
constexpr int SortingOrder = 32760;
constexpr engine::Color Dim{0, 0, 0, 0.78f};
constexpr engine::Vec2 PhoneSize{600, 360};
constexpr engine::Vec2 DesktopSize{680, 380};
constexpr engine::Vec2 SmallestSize{420, 300};

}  // namespace

UiConfirmationDialog& UiConfirmationDialog::EnsureInstance(engine::Engine& engine) {
    return engine::EnsureSingleton<UiConfirmationDialog>(engine, "UiConfirmationDialog");
}

void UiConfirmationDialog::Show(engine::Engine& engine, std::string_view titleKey, std::string_view messageKey,
                                Action onConfirm, Action onCancel) {
    auto& dialog = EnsureInstance(engine);
    // Overwriting drops the actions of a question that is still open, without running them.
    dialog.confirmAction = std::move(onConfirm);
    dialog.cancelAction = std::move(onCancel);
    shell::GameLocalizationUi::Bind(*dialog.title, titleKey);
    shell::GameLocalizationUi::Bind(*dialog.message, messageKey);
    dialog.layer.Open();
}

void UiConfirmationDialog::Close(engine::Engine& engine) {
    // Looks the dialog up without making one, so closing does nothing when no question was ever
    // set up.
    if (const auto* dialog = engine::FindSingleton<UiConfirmationDialog>(engine))
        dialog->layer.Close();
}

bool UiConfirmationDialog::IsOpen(const engine::Engine& engine) {
    const auto* dialog = engine::FindSingleton<UiConfirmationDialog>(engine);
    return dialog && dialog->layer.IsOpen();
}

void UiConfirmationDialog::ClearActions() {
    confirmAction = {};
    cancelAction = {};
}

void UiConfirmationDialog::Answer(Action chosen) {
    // The chosen action has already been moved into the parameter, so this drops only the other
    // one. Clearing after the call would instead wipe the actions of a new question asked by
    // `chosen`.
    ClearActions();
    layer.Close();
    if (chosen)
        chosen();
}

void UiConfirmationDialog::OnCreate() {
    // An instance that fails the claim builds nothing and registers no layer.
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();
    // The canvas sits on a child, so that hiding it leaves this component and its layer active.
    root = Object().AddChild("Canvas");
    BuildContents(BuildPanel());
    root->SetActive(false);

    // `cancelButton` is read here, so this must follow `BuildContents`. Selecting Cancel by
    // default means that a hasty press does not confirm.
    layer = UiScreenRouter::Instance(GetEngine())
                .Register(*this, {.Id = UiLayerIds::ConfirmationDialog,
                                  .Options = UiLayerOptions::ModalDialog,
                                  .SetVisible = [this](bool visible) { root->SetActive(visible); },
                                  .BackRequested = [this] { Cancel(); },
                                  .DefaultSelection = cancelButton});
}

engine::SceneObject& UiConfirmationDialog::BuildPanel() {
    RuntimeMenuKit::CreateCanvas(*root, SortingOrder);
    // The dim image covers the whole canvas, while the panel below is placed inside the safe area.
    SettingsUiFactory::CreateImage(*root, "Dim", Dim).GetRect().Stretch();

    const auto& profile = UiPlatformProfile::Of(GetEngine());
    const auto size = profile.IsMobile() ? PhoneSize : DesktopSize;
    auto& panel = SettingsUiFactory::CreatePanel(UiSafeArea::Create(*root).Object(), "ConfirmationPanel");
    engine::RectOf(panel).Place(Align::Center, {}, size);
    panel.Add<RuntimeResponsivePanel>().Configure(size, SmallestSize, profile.ModalMargin);
    panel.Add<engine::VerticalLayout>(engine::StackStyle{
        .Padding = engine::Insets::Sides(34, 30), .Spacing = 18, .Align = Align::Center, .ExpandWidth = true});
    return panel;
}

void UiConfirmationDialog::BuildContents(engine::SceneObject& panel) {
    // These texts only fill the panel until `Show` binds the keys of the actual question.
    title = SettingsUiFactory::AddHeader(panel, Keys::Dialog.ConfirmTitle, 28);
    title->SetAlign(Align::Center);
    message = SettingsUiFactory::AddDescription(panel, Keys::Dialog.ConfirmMessage);
    message->SetAlign(Align::Center);
    SettingsUiFactory::SetHeight(message->Object(), 100);

    const float height = UiPlatformProfile::Of(GetEngine()).ButtonHeight;
    auto& actions = SettingsUiFactory::CreateRow(panel, "Actions", height);
    cancelButton = SettingsUiFactory::AddButton(actions, Keys::Common.Cancel, [this] { Cancel(); }, height).Object();
    SettingsUiFactory::AddButton(actions, Keys::Common.Confirm, [this] { Confirm(); }, height);
    // Equal shares make both buttons the same width, whatever the length of their labels.
    for (auto* button : actions.Children())
        SettingsUiFactory::SetFlexible(*button, 1);
}

}  // namespace quarne::ui
