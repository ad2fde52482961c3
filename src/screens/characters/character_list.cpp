/*
 * Builds a scrolling column of character cards and recolours them as the choice changes. The
 * constructor lays out the fixed frame once; Rebuild then replaces the cards inside the scroll
 * view's content, and Highlight works on the cards of the latest Rebuild. A click on a card only
 * calls the given callback, so marking the choice is left to the owner.
 */
#include "screens/characters/character_list.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"
#include "engine/canvas/widgets/scrollbar.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "ui/menu/runtime_menu_kit.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace quarne::screens {
namespace {

namespace Kit = ui::RuntimeMenuKit;
using engine::Align;
using engine::Insets;

constexpr engine::Color SurfaceColor{0.025f, 0.045f, 0.075f, 0.55f};
constexpr engine::Color BadgeColor{0.12f, 0.34f, 0.58f, 0.9f};
constexpr engine::Color ChosenBadgeColor{0.28f, 0.68f, 1, 1};
constexpr float ScrollbarWidth = 10;
constexpr float ScrollbarGap = 8;

// Goes through UTF-32 so that a first letter of several bytes is taken whole. " anna" gives "A";
// an empty or blank name gives "?".
std::string InitialOf(std::string_view name) {
    const auto characters = base::ToUtf32(base::Trim(name));
    return characters.empty() ? "?" : base::ToUpper(base::ToUtf8(characters.substr(0, 1)));
}

/// Not bound to a key, or a character called "Back" would be translated.
engine::CanvasRect& CreateDataText(std::string name, engine::SceneObject& parent, std::string_view data, float size,
                                   Kit::FontStyle style, Align alignment) {
    auto& text = Kit::CreateText(std::move(name), parent, "", size, style, alignment);
    shell::GameLocalizationUi::ShowVerbatim(text, data);
    return text.GetRect();
}

}  // namespace

CharacterList::CharacterList(engine::SceneObject& page) {
    Kit::CreateImage("ListSurface", page, SurfaceColor).GetRect().Stretch();
    scrollView = &page.Add<engine::ScrollView>();

    auto& padded = Kit::CreateContainer("ListPadding", page).Stretch(Insets::All(18)).Object();
    // Leaves 10 + 8 = 18 free on the right, for the scrollbar and the gap beside it.
    auto& viewport = Kit::CreateContainer("Viewport", padded).Stretch({.Right = ScrollbarWidth + ScrollbarGap});
    auto& content = Kit::CreateContainer("CharacterList", viewport.Object());
    Kit::AddVerticalLayout(content.Object(), 12);
    scrollView->SetContent(content);

    auto& scrollbar = padded.AddChild<engine::Scrollbar>("Scrollbar");
    scrollbar.GetRect().Span({1, 0}, {1, 1}, {-ScrollbarWidth, 0});
    scrollView->SetScrollbar(scrollbar, ScrollbarGap);
}

void CharacterList::Rebuild(std::span<const protocol::CharacterSummary> characters, const Chosen& whenChosen) {
    // The stored cards point into the objects destroyed here, so both go together. No new card is
    // highlighted until the owner calls Highlight.
    scrollView->Content().Object().DestroyChildren();
    cards.clear();
    // The minimum is needed because `first` must not ask for more than the span holds: two
    // characters give two cards, nine give six.
    for (const auto& character : characters.first(std::min(characters.size(), MaxVisibleCharacters)))
        cards.push_back(CreateCard(character, whenChosen));
}

// Visits the unchosen cards too, which is what takes the colour off the previous choice. An id
// without a card leaves them all in the normal colours and scrolls nowhere.
void CharacterList::Highlight(std::uint64_t characterId) const {
    for (const auto& card : cards) {
        const bool chosen = card.CharacterId == characterId;
        card.Body->SetColor(chosen ? Kit::ButtonSelected : Kit::Button);
        card.Badge->SetColor(chosen ? ChosenBadgeColor : BadgeColor);
        if (chosen)
            scrollView->Reveal(card.Body->GetRect());
    }
}

CharacterList::Card CharacterList::CreateCard(const protocol::CharacterSummary& character,
                                              const Chosen& whenChosen) const {
    using enum Kit::FontStyle;

    auto& body = Kit::CreateImage(base::Format("Character_{0}", character.CharacterId), scrollView->Content().Object(),
                                  Kit::Button);
    auto& card = body.GetRect().Request({.Height = 92}).Object();
    card.Add<engine::HorizontalLayout>(
        engine::StackStyle{.Padding = Insets::Sides(18, 10), .Spacing = 16, .ExpandHeight = true});
    // The button keeps its own copies of the callback and the character, since both arrive as
    // references that may end before the click.
    card.Add<engine::Button>([whenChosen, character] { whenChosen(character); });

    auto& badge = Kit::CreateImage("CharacterBadge", card, BadgeColor);
    badge.GetRect().Request({.Width = 68});
    CreateDataText("Initial", badge.Object(), InitialOf(character.Name), 30, Bold, Align::Center).Stretch();

    // Takes the width left over between the badge and the arrow. Its rows need 34 + 2 + 30 = 66 of
    // the card's height of 92.
    auto& info = Kit::CreateContainer("CharacterInfo", card).Request({.FlexibleWidth = 1}).Object();
    Kit::AddVerticalLayout(info, 2);
    const auto details =
        base::Format("Уровень {0} · раса {1} · класс {2}", character.Level, character.RaceId, character.ClassId);
    CreateDataText("Name", info, character.Name, 24, Bold, Align::Left).Request({.Height = 34});
    CreateDataText("Details", info, details, 16, Normal, Align::Left).Request({.Height = 30});

    CreateDataText("Arrow", card, "›", 34, Bold, Align::Center).Request({.Width = 34});
    // These pointers do not own the images; they hold until the next Rebuild destroys them.
    return {.CharacterId = character.CharacterId, .Body = &body, .Badge = &badge};
}

}  // namespace quarne::screens
