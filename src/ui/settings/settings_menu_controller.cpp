/*
 * Runs the settings window: it takes a working copy of the stored settings, lets the pages edit
 * that copy, and hands it to the store on Apply. The view's tabs and footer buttons call back into
 * ShowPage, ResetCurrentPage, Close and Apply, while edits made on a page arrive through SetDirty.
 * Show refreshes the copy and notes the language before it rebuilds the last page, and Hide uses
 * that note to undo a language preview. The view's root belongs to the scene and may go first, so
 * Show, Hide and the destructor test it.
 */
#include "ui/settings/settings_menu_controller.hpp"

#include "engine/canvas/events/focus.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/localization_keys.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "ui/settings/controls_screen/desktop_controls_screen.hpp"
#include "ui/settings/game_settings_applier.hpp"
#include "ui/settings/pages/desktop_settings_pages.hpp"
#include "ui/settings/pages/phone_settings_pages.hpp"
#include "ui/settings/pages/shared_settings_pages.hpp"
#include "ui/settings/settings_menu_view.hpp"

#include <algorithm>

namespace quarne::ui {

using shell::GameLocalization;
using shell::GameSettingsStore;
using shell::LocalizationKeys::Settings;
using SaveState = SettingsMenuView::SaveState;

namespace {

constexpr std::pair<std::string_view, std::string_view> Descriptions[] = {
    {"graphics", Settings.GraphicsDescription}, {"audio", Settings.AudioDescription},
    {"controls", Settings.ControlsDescription}, {"gameplay", Settings.GameplayDescription},
    {"language", Settings.LanguageDescription},
};

/// In the order of the tabs.
template <class GraphicsPage, class ControlsPage>
std::vector<std::unique_ptr<ISettingsPage>> CreatePages() {
    std::vector<std::unique_ptr<ISettingsPage>> pages;
    pages.push_back(std::make_unique<GraphicsPage>());
    pages.push_back(std::make_unique<AudioSettingsPage>());
    pages.push_back(std::make_unique<ControlsPage>());
    pages.push_back(std::make_unique<GameplaySettingsPage>());
    pages.push_back(std::make_unique<LanguageSettingsPage>());
    return pages;
}

}  // namespace

// The initializers lean on the order of the members in the class: `engine` must be set before
// `pages` asks it for the platform, and `pages` must be filled before `activePageId` takes the
// first id.
SettingsMenuController::SettingsMenuController(engine::SceneObject& parent, std::function<void()> whenCloseRequested)
    : engine(parent.GetEngine()), closeRequested(std::move(whenCloseRequested)),
      pages(engine.IsPhone() ? CreatePages<MobileGraphicsSettingsPage, MobileControlsSettingsPage>()
                             : CreatePages<GraphicsSettingsPage, ControlsSettingsPage>()),
      workingCopy(engine.Service<GameSettingsStore>().Current()), activePageId(pages.front()->Id()) {
    std::vector<SettingsMenuView::Tab> tabs;
    for (const auto& page : pages)
        tabs.push_back({page->Id(), page->Title(), [this, id = page->Id()] { ShowPage(id); }});
    const SettingsMenuView::Actions actions{
        .Reset = [this] { ResetCurrentPage(); }, .Back = [this] { Close(); }, .Apply = [this] { Apply(); }};
    view = std::make_unique<SettingsMenuView>(parent, tabs, actions);
}

SettingsMenuController::~SettingsMenuController() {
    HideControlsScreen();
    // The buttons under the root hold callbacks that capture `this`, so the root must not outlive
    // the controller. It is null here if the parent was destroyed first.
    if (auto* root = view->Root())
        root->Destroy();
}

void SettingsMenuController::Show() {
    if (!view->Root())
        return;
    workingCopy = engine.Service<GameSettingsStore>().Current();
    languageAtOpen = engine.Service<GameLocalization>().CurrentLanguage();
    appliedSinceOpen = false;
    view->Root()->SetActive(true);
    ShowPage(activePageId);
    // Closing without Apply leaves `dirty` set, so it is settled again here. After a failed save
    // the window reopens as failed and dirty.
    ShowOutcomeOfLastSave();
}

void SettingsMenuController::Hide() {
    auto& localization = engine.Service<GameLocalization>();
    // Taking the note out leaves it empty, so a second Hide without a Show between them cannot set
    // the language back again.
    const auto language = std::exchange(languageAtOpen, {});
    if (!appliedSinceOpen && !language.empty() && localization.CurrentLanguage() != language)
        localization.SetLanguage(language);

    HideControlsScreen();
    if (auto* root = view->Root())
        root->SetActive(false);
    engine.Service<engine::Focus>().Select(nullptr);
}

bool SettingsMenuController::IsVisible() const {
    return view->Root() && view->Root()->IsActiveSelf();
}

void SettingsMenuController::ShowPage(std::string_view pageId) {
    const auto* page = FindPage(pageId);
    if (!page)
        return;
    // `pageId` may be a view of `activePageId` itself, as when Show calls this, so from here on
    // the id is read from the page.
    activePageId = page->Id();
    view->ShowHeader(page->Title(), GetDescription(page->Id()));
    if (activePageObject)
        activePageObject->Destroy();
    activePageObject = page->Build(view->PageParent(), workingCopy, [this] { SetDirty(true); });
    view->PresentPage(page->Id());
    engine.Service<engine::Focus>().Select(nullptr);
}

void SettingsMenuController::Apply() {
    auto& store = engine.Service<GameSettingsStore>();
    store.Normalize(workingCopy);
    lastSaveFailed = !store.Save(workingCopy);
    GameSettingsApplier::ApplyCurrent(engine);  // What could not be saved still holds for this run.
    appliedSinceOpen = true;
    ShowOutcomeOfLastSave();
}

void SettingsMenuController::Close() {
    // Hiding comes first because no member may be touched once the request has run.
    Hide();
    if (const auto request = closeRequested)  // A copy, since the host may destroy the window.
        request();
}

void SettingsMenuController::ResetCurrentPage() {
    FindPage(activePageId)->ResetToDefaults(engine, workingCopy);
    SetDirty(true);
    // The controls were built from the old values, so the page is built again to show the
    // defaults.
    ShowPage(activePageId);
}

void SettingsMenuController::SetDirty(bool value) {
    // An edit after a failed save replaces the failure message with the unsaved one, but
    // `lastSaveFailed` stays set until the next Apply.
    dirty = value;
    view->ShowSaveState(dirty ? SaveState::Unsaved : SaveState::Saved);
}

std::string_view SettingsMenuController::GetDescription(std::string_view pageId) {
    // "audio" gives Settings.AudioDescription, and an id that is not in the table falls through to
    // the generic line.
    for (const auto& [id, key] : Descriptions) {
        if (id == pageId)
            return key;
    }
    return Settings.GenericDescription;
}

const ISettingsPage* SettingsMenuController::FindPage(std::string_view pageId) const {
    const auto found = std::ranges::find(pages, pageId, &ISettingsPage::Id);
    return found == pages.end() ? nullptr : found->get();
}

void SettingsMenuController::ShowOutcomeOfLastSave() {
    dirty = lastSaveFailed;
    view->ShowSaveState(lastSaveFailed ? SaveState::Failed : SaveState::Saved);
}

void SettingsMenuController::HideControlsScreen() {
    if (auto* screen = view->Root() ? DesktopControlsScreen::Find(*view->Root()) : nullptr)
        screen->Hide();
}

}  // namespace quarne::ui
