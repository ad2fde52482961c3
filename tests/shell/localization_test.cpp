/*
 * Checks the text tables from two sides. The shipped Russian and English tables are compared with
 * the declared keys and with each other, while the fixture's tests work on two small documents
 * with planted faults and look at fallback, reports, formatting and the change of language. The
 * fixture writes both documents before it first asks for the service, so that setting the language
 * finds them.
 */
#include "shell/localization/game_localization.hpp"
#include "shell/localization/localization_keys.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::shell {
namespace {

using testing::IsEmpty;

TEST(ShippedTexts, MatchTheDeclaredKeysAndEachOther) {
    tests::TestEngine engine;
    // Two instances on one engine, so that both languages can be asked side by side.
    GameLocalization russian(engine), english(engine);
    russian.SetLanguage("ru");
    english.SetLanguage("en");
    EXPECT_THAT(engine.Log.Errors(), IsEmpty());
    EXPECT_THAT(engine.Log.Warnings(), IsEmpty());

    for (const auto key : LocalizationKeys::All()) {
        // Labels may be bound by their text, so keys that share a text must share its translation too.
        EXPECT_EQ(english.Get(russian.Get(key)), english.Get(key)) << key;
        EXPECT_EQ(russian.Get(english.Get(key)), russian.Get(key)) << key;
        // Comparing the number of opening braces finds a translation that lost or gained a
        // placeholder.
        EXPECT_EQ(std::ranges::count(russian.Get(key), '{'), std::ranges::count(english.Get(key), '{')) << key;
    }
}

struct Localization : testing::Test {
    Localization() {
        // The Russian table repeats a key and holds a null and a blank entry. The English one
        // lacks "common.yes" and has "pair", which the Russian table does not know.
        base::WriteAtomically(Assets / "Localization/ru.json", R"({"entries": [
            {"key": "common.back", "value": "Назад"}, {"key": "common.back", "value": "Обратно"}, null, {"key": " "},
            {"key": "common.yes", "value": "Да"}, {"key": "speed", "value": "{0:0.0} м/с"}]})");
        base::WriteAtomically(Assets / "Localization/en.json", R"({"entries": [
            {"key": "common.back", "value": "Back"}, {"key": "speed", "value": "{0:0.0} m/s"},
            {"key": "pair", "value": "{0} and {1}"}]})");
        Texts().SetLanguage("en");
    }
    GameLocalization& Texts() { return Engine.Service<GameLocalization>(); }

    tests::TemporaryFolder Assets;
    tests::TestEngine Engine{{.AssetFolder = Assets.Path()}};
};

TEST_F(Localization, FallsBackToRussianAndThenToTheArgument) {
    // A key and its Russian text both lead to the English text, and a key missing in English gives
    // the Russian one. "Обратно" belongs to the rejected duplicate, so it is no known text and
    // comes back unchanged.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"common.back", "Back"}, {"Назад", "Back"}, {"common.yes", "Да"}, {"Обратно", "Обратно"}, {"", ""}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Texts().Get(key), text);
    EXPECT_TRUE(Texts().HasKey("common.back"));
    // The fallback does not count here: the Russian table has this key, the current one does not.
    EXPECT_FALSE(Texts().HasKey("common.yes"));
}

TEST_F(Localization, ReportsWhatIsWrongWithTheDocuments) {
    EXPECT_EQ(Engine.Log.Count("Duplicate localization key 'common.back' in ru.json."), 1);
    EXPECT_EQ(Engine.Log.Count("Localization key 'common.yes' is missing from en.json."), 1);
    EXPECT_EQ(Engine.Log.Count("Unknown localization key 'pair' in en.json."), 1);

    base::WriteAtomically(Assets / "Localization/en.json", "{");
    Texts().ReloadTables();
    EXPECT_TRUE(Engine.Log.Contains("Failed to parse localization file 'en': "));
    // The broken English table no longer answers, so the Russian text steps in.
    EXPECT_EQ(Texts().Get("common.back"), "Назад");
}

TEST_F(Localization, FormatsNumbersInTheLanguageAndSurvivesABadPattern) {
    EXPECT_EQ(Texts().Format("speed", 2.5), "2.5 m/s");
    // The pattern wants two values and gets one, so it is returned unformatted and the fault goes
    // to the log.
    EXPECT_EQ(Texts().Format("pair", 1), "{0} and {1}");
    EXPECT_TRUE(Engine.Log.Contains("Invalid localization format for 'pair': "));
    Texts().SetLanguage("ru");
    EXPECT_EQ(Texts().Format("speed", 2.5), "2,5 м/с");
}

TEST_F(Localization, AnnouncesAndRemembersOnlyRealChanges) {
    int changes = 0;
    const auto subscription = Texts().LanguageChanged.Subscribe([&] { ++changes; });
    // Starting from "en", these two calls together may announce only one change.
    Texts().SetLanguage("de");
    Texts().SetLanguage("ru");
    EXPECT_EQ(changes, 1);

    // A second engine on the same data folder stands for the next start of the program.
    tests::TestEngine nextStart({.DataFolder = Engine.Data.Path()});
    EXPECT_EQ(nextStart.Service<GameLocalization>().CurrentLanguage(), "ru");
}

}  // namespace
}  // namespace quarne::shell
