/*
 * Builds the widgets of the character screen under one root object and then changes them on
 * request. The constructor makes the canvas, the panel and a column, and lets the build steps fill
 * that column from top to bottom, storing a pointer to each widget that is needed later. The
 * remaining methods work through those pointers: they switch pages, enable controls and write
 * texts. Only the network lines are kept as data here; the page in front is read back from the
 * scene objects.
 */
#include "screens/characters/character_selection_view.hpp"

#include "base/text.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "shell/localization/localization_keys.hpp"
#include "ui/menu/runtime_menu_kit.hpp"
#include "ui/menu/runtime_responsive_panel.hpp"

#include <utility>

namespace quarne::screens {
namespace {

namespace Keys = shell::LocalizationKeys;
namespace Kit = ui::RuntimeMenuKit;
using engine::Align;
using engine::Insets;
using engine::SceneObject;
using enum Kit::FontStyle;

constexpr int SortingOrder = 30000;
constexpr engine::Vec2 PanelSize{980, 720};
constexpr engine::Vec2 FormSize{620, 380};
constexpr engine::Vec2 SmallestFormSize{420, 360};
constexpr float FormMargin = 32;
constexpr engine::Color NetworkColor{0.45f, 0.85f, 1, 0.95f};
constexpr engine::Color AppearanceColor{0.65f, 0.75f, 0.85f, 1};
// The lines share a row 96 high at text size 15, which gives each of them 19.2. A larger count
// needs a taller row in BuildHeading.
constexpr std::size_t MaxNetworkLines = 5;

// Hands back the same text, so a creation call can be wrapped in it and the result still be stored
// or styled.
engine::Text& WithHeight(engine::Text& text, float height) {
    text.GetRect().Request({.Height = height});
    return text;
}

// A flexible height of 0 keeps the row at the given height, while PageHost asks for the spare room
// with 1.
SceneObject& CreateButtonRow(std::string name, SceneObject& parent, float height, float spacing) {
    auto& row = Kit::CreateContainer(std::move(name), parent).Request({.Height = height, .FlexibleHeight = 0}).Object();
    Kit::AddHorizontalLayout(row, spacing);
    return row;
}

}  // namespace

CharacterSelectionView::CharacterSelectionView(SceneObject& root) {
    Kit::CreateCanvas(root, SortingOrder);
    auto& panel = Kit::CreateModalRoot(root, "CharacterMenuPanel", PanelSize).Object();
    auto& column = Kit::CreateContainer("MenuColumn", panel).Stretch().Object();
    Kit::AddVerticalLayout(column, 14, Insets::Sides(42, 30));

    BuildHeading(column);
    BuildPages(column);
    BuildFooter(column);
    // Must come after all the build steps, since it uses the pages from BuildPages and two buttons
    // from BuildFooter. It also hides the creation page, which is built active like the rest.
    ShowPage(Page::List);
}

void CharacterSelectionView::BuildHeading(SceneObject& column) {
    WithHeight(Kit::CreateText("Title", column, Keys::Character.SelectTitle, 36, Bold), 52);
    statusText = &WithHeight(Kit::CreateText("Status", column, "", 20), 42);
    // One row for each line, or a long one would push the newest out of sight.
    const engine::TextStyle rows{.Size = 15, .Color = NetworkColor, .Wrap = false, .MinSize = 15};
    networkDebugText = &WithHeight(column.AddChild<engine::Text>("NetworkDebug", "", rows), 96);
}

// Both pages stretch over the same host and so cover the same area. ShowPage has to keep exactly
// one of them active.
void CharacterSelectionView::BuildPages(SceneObject& column) {
    auto& host = Kit::CreateContainer("PageHost", column).Request({.FlexibleHeight = 1}).Object();
    listPage = &Kit::CreateContainer("CharacterListPage", host).Stretch().Object();
    // List() reads this optional without a check and relies on the constructor having come through
    // here.
    list.emplace(*listPage);
    createPage = &Kit::CreateContainer("CharacterCreatePage", host).Stretch().Object();
    BuildCreateForm();
}

void CharacterSelectionView::BuildCreateForm() {
    auto& form = Kit::CreateContainer("CreateForm", *createPage).Place(Align::Center, {}, FormSize).Object();
    Kit::AddVerticalLayout(form, 14, Insets::Sides(20, 10));
    form.Add<ui::RuntimeResponsivePanel>().Configure(FormSize, SmallestFormSize, FormMargin);

    WithHeight(Kit::CreateText("CreateHeading", form, Keys::Character.CreateTitle, 28, Bold), 48);
    WithHeight(Kit::CreateText("NameLabel", form, Keys::Character.Name, 20, Normal, Align::Left), 30);
    NameInput = &Kit::CreateInput("CharacterName", form, Keys::Extended.CharacterNameHint);
    // The limit counts UTF-16 units, so a character outside the basic plane uses two: 24 letters
    // fit, but only 12 emoji of two units each.
    NameInput->SetCharacterLimit(MaxNameLength);
    WithHeight(Kit::CreateText("AppearanceInfo", form, Keys::Extended.CharacterAppearanceBasic, 18), 62)
        .SetColor(AppearanceColor);

    auto& actions = CreateButtonRow("CreateActions", form, 58, 14);
    CreateSubmitButton = &Kit::CreateButton("SubmitCreate", actions, Keys::Common.Create, {});
    CreateBackButton = &Kit::CreateButton("BackToList", actions, Keys::Common.Back, {});
}

void CharacterSelectionView::BuildFooter(SceneObject& column) {
    auto& footer = CreateButtonRow("Footer", column, 60, 16);
    EnterButton = &Kit::CreateButton("EnterButton", footer, Keys::Character.EnterWorld, {});
    CreateCharacterButton = &Kit::CreateButton("CreateCharacterButton", footer, Keys::Character.CreateCharacter, {});
    CancelButton = &Kit::CreateButton("CancelButton", footer, Keys::Character.Exit, {});
}

// Enter and Create Character belong to the list and vanish with it. The Cancel button is not
// touched, so it stays on both pages.
void CharacterSelectionView::ShowPage(Page page) {
    createPage->SetActive(page == Page::Create);
    for (auto* object : {listPage, &EnterButton->Object(), &CreateCharacterButton->Object()})
        object->SetActive(page == Page::List);
}

// The active flag of the creation page is the only record of the current page, so there is no
// second variable to keep in step.
CharacterSelectionView::Page CharacterSelectionView::ShownPage() const {
    return createPage->IsActiveSelf() ? Page::Create : Page::List;
}

// While idle is false, all six controls are off. With idle true and canEnter false only Enter is
// off, so a player without a selection can still create a character or leave.
void CharacterSelectionView::SetInteractable(bool idle, bool canEnter) const {
    EnterButton->SetInteractable(idle && canEnter);
    NameInput->SetInteractable(idle);
    for (auto* button : {CreateCharacterButton, CancelButton, CreateSubmitButton, CreateBackButton})
        button->SetInteractable(idle);
}

// Sets the colour again each time, or a plain status after an error would keep the error colour.
void CharacterSelectionView::SetStatus(std::string_view message) const {
    shell::GameLocalizationUi::ShowVerbatim(*statusText, message);
    statusText->SetColor(Kit::MutedText);
}

void CharacterSelectionView::SetError(std::string_view message) const {
    // Has to come first, because SetStatus resets the colour.
    SetStatus(message);
    statusText->SetColor(Kit::ErrorText);
}

void CharacterSelectionView::AddNetworkLine(std::string_view line) {
    if (base::IsBlank(line))
        return;
    // Makes room before adding, so the count never passes the limit: after lines A to F, B to F
    // remain. Blank lines have returned earlier and push nothing out.
    if (networkDebugLines.size() == MaxNetworkLines)
        networkDebugLines.erase(networkDebugLines.begin());
    networkDebugLines.emplace_back(base::Trim(line));
    networkDebugText->SetText(base::Join(networkDebugLines, "\n"));
}

}  // namespace quarne::screens
