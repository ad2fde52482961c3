/*
 * Checks that labels and dropdowns bound to localization keys show the current language and follow
 * its changes. The fixture starts in Russian, so a switch to English makes a missed update
 * visible.
 */
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/dropdown.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::shell {
namespace {

struct LocalizedControls : testing::Test {
    LocalizedControls() { Texts.SetLanguage("ru"); }

    tests::TestEngine Engine;
    GameLocalization& Texts = Engine.Service<GameLocalization>();
};

TEST_F(LocalizedControls, ALabelFollowsTheLanguageUntilItShowsData) {
    auto& label = Engine.Create().Add<engine::Text>();
    GameLocalizationUi::Bind(label, "common.yes");
    // The second binding replaces the first.
    GameLocalizationUi::Bind(label, "common.back");
    EXPECT_EQ(label.GetText(), "Назад");

    // The label misses the change while inactive and has to catch up when it is activated.
    label.Object().SetActive(false);
    Texts.SetLanguage("en");
    label.Object().SetActive(true);
    EXPECT_EQ(label.GetText(), "Back");

    // The data equals the English text of the bound key, so a leftover binding would turn it into
    // "Назад".
    GameLocalizationUi::ShowVerbatim(label, "Back");
    Texts.SetLanguage("ru");
    EXPECT_EQ(label.GetText(), "Back");
}

TEST_F(LocalizedControls, ADropdownKeepsItsChoiceSilently) {
    auto& dropdown = Engine.Create().Add<engine::Dropdown>();
    dropdown.SetOptions({"a", "b", "c", "d"});
    // Index 3 does not exist among the two new options, so the choice moves to the last one, "No".
    dropdown.SetValue(3);
    dropdown.WhenChanged([](int) { ADD_FAILURE() << "A translation is no choice of the player's."; });

    GameLocalizationUi::Bind(dropdown, {"common.yes", "common.no"});
    Texts.SetLanguage("en");

    EXPECT_THAT(dropdown.Options(), testing::ElementsAre("Yes", "No"));
    EXPECT_EQ(dropdown.Caption().GetText(), "No");
}

}  // namespace
}  // namespace quarne::shell
