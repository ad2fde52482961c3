/*
 * Drives the character selection screen through its real widgets, with fake ports in place of the
 * network. The fixture shows the screen with a given list of characters and passes its choices on
 * to the ports, whose recorded calls the tests compare. A creation is left pending: its two
 * callbacks are kept, and the test decides when and how it ends. The last test lays the screen out
 * on each of the prepared screen setups with the longest texts it can be given.
 */
#include "screens/characters/character_selection_screen.hpp"

#include "screens/screen_checks.hpp"
#include "support/fake_ports.hpp"

#include <gmock/gmock.h>

namespace quarne::screens {
namespace {

using engine::Key;
using protocol::CharacterSummary;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::Repeated;

std::vector<CharacterSummary> Heroes(std::uint64_t count) {
    std::vector<CharacterSummary> heroes;
    for (std::uint64_t id = 1; id <= count; ++id)
        heroes.push_back(
            {.CharacterId = id, .Name = base::Format("Hero{0}", id), .Level = 7, .RaceId = 1, .ClassId = 1});
    return heroes;
}

// Kept apart from the test class so that the layout test can make a fresh one for each device.
struct CharacterFixture {
    explicit CharacterFixture(engine::EngineOptions options = {}) : Engine(std::move(options)) {
        Engine.Service<shell::GameLocalization>().SetLanguage("en");
    }

    void Show(std::vector<CharacterSummary> characters) {
        // Stands in for the session: it records the request and keeps the callbacks. They are set
        // only once the screen asks for a creation, so a test must submit an acceptable name
        // before it calls them.
        const auto create = [this](std::string_view name, const auto& created, const auto& failed) {
            Ports.CreateCharacter(name, 1, 1);
            Created = created;
            Failed = failed;
        };
        Screen = CharacterSelectionScreen::Show(
            Engine, nullptr, &Ports, std::move(characters),
            {.Selected = [this](std::uint64_t id) { Ports.SelectCharacter(id); }, .Create = create});
        Engine.StepFrames(2);
    }
    void SubmitName(const std::string& name) {
        Ui.Fill("CharacterName", name);
        Ui.Press(Key::Enter);
    }
    void Reject(protocol::RejectCode code) {
        Ports.RequestRejected().Raise({.Kind = protocol::MessageKind::CharacterCreateRejected, .Code = code});
    }

    // Declared before the engine and so destroyed after it, because the screen holds a pointer to
    // the ports.
    tests::FakePorts Ports;
    tests::TestEngine Engine;
    tests::UiDriver Ui{Engine};
    engine::Handle<CharacterSelectionScreen> Screen;
    CharacterSelectionScreen::Created Created;
    CharacterSelectionScreen::Failed Failed;
};

struct CharacterScreen : testing::Test, CharacterFixture {};

}  // namespace

TEST_F(CharacterScreen, EnterAloneEntersWithTheFirstCharacterAndOnlyOnce) {
    Show(Heroes(2));
    Ui.Press(Key::Enter);
    // The first Enter has already sent the request; this one, the other card and Cancel must all
    // do nothing while it is under way.
    Ui.Press(Key::Enter);
    Ui.Click("Character_2");
    Ui.Click("CancelButton");

    EXPECT_THAT(Ports.Calls, ElementsAre("SelectCharacter(1)"));
    EXPECT_EQ(Ui.TextOf("Status"), "Entering the world…");
}

TEST_F(CharacterScreen, TheLastOfSixCardsCanBeReachedByPointerAndByKeys) {
    Show(Heroes(8));
    // The list is cut at six cards, so the seventh and eighth characters have none.
    EXPECT_FALSE(Ui.IsShown("Character_7"));
    Ui.Click("Character_6");
    EXPECT_EQ(Ui.TextOf("Status"), "Selected: Hero6");

    Ui.Press(Key::UpArrow);
    Ui.Press(Key::UpArrow);
    Ui.Press(Key::Enter);
    Ui.Press(Key::Enter);
    // A single request, for the card above the one that was clicked.
    EXPECT_THAT(Ports.Calls, ElementsAre("SelectCharacter(5)"));
}

TEST_F(CharacterScreen, ANewAccountTypesANameAndEntersWithIt) {
    Show({});
    // The name is Russian for "Back", a word that an interface may itself translate. The spaces
    // around it must be gone from the request.
    Ui.Type(" Назад ");
    Ui.Press(Key::Enter);
    Created({.CharacterId = 9, .Name = "Назад"});
    // Changing the language there and back must leave the name as it was typed, not turn it into
    // an English label.
    Engine.Service<shell::GameLocalization>().SetLanguage("ru");
    Engine.Service<shell::GameLocalization>().SetLanguage("en");
    EXPECT_EQ(Ui.TextOf("Character_9/Name"), "Назад");
    EXPECT_EQ(Ui.TextOf("Character_9/Initial"), "Н");

    Ui.Press(Key::Enter);
    EXPECT_THAT(Ports.Calls, ElementsAre("CreateCharacter(Назад, 1, 1)", "SelectCharacter(9)"));
}

TEST_F(CharacterScreen, NamesAreBoundedInCharactersAndInBytes) {
    Show({});
    // The first name is two characters once trimmed, below the minimum of 3. The second has only
    // 17 characters, but at three bytes each in UTF-8 it takes 51 bytes and is refused for that.
    for (const auto& name : {std::string("  яя "), Repeated("名", 17)}) {
        SubmitName(name);
        EXPECT_EQ(Ui.TextOf("Status"), "The name must be 3 to 24 characters long.");
    }
    EXPECT_THAT(Ports.Calls, IsEmpty());

    // The 25th letter is cut off, not refused. The 24 that are left take 48 bytes, which is still
    // accepted.
    SubmitName(Repeated("я", 25));
    EXPECT_THAT(Ports.Calls, ElementsAre("CreateCharacter(" + Repeated("я", 24) + ", 1, 1)"));
}

TEST_F(CharacterScreen, EveryKindOfFailureEndsTheWaitAndSaysWhy) {
    Show({});
    // An empty or blank reason must not leave the status blank: the last two cases expect a
    // general text instead.
    const struct {
        std::function<void()> Fail;
        std::string Shown;
    } cases[] = {
        {[&] { Reject(protocol::RejectCode::CharacterNameTaken); }, "That name is taken. Choose another."},
        {[&] { Reject(protocol::RejectCode::StaleAuthority); },
         "Request rejected: CharacterCreateRejected: StaleAuthority"},
        {[&] { Failed(""); }, "Could not create the character."},
        {[&] { Ports.ConnectionFailed().Raise(" "); }, "Network operation failed."},
    };
    for (const auto& failure : cases) {
        SubmitName("Ann");
        failure.Fail();
        EXPECT_EQ(Ui.TextOf("Status"), failure.Shown);
    }
    // Each submission got through to the ports, which shows that the failure before it had ended
    // the wait.
    EXPECT_EQ(Ports.Calls.size(), std::size(cases));

    Ports.RequestError = "Not connected.";
    SubmitName("Ann");
    EXPECT_EQ(Ui.TextOf("Status"), "Not connected.");
    Ui.Click("CancelButton");
    EXPECT_FALSE(Screen);

    // The screen is gone by now, but the callback and the event can still come late. They must
    // pass without an error in the log.
    Created({.CharacterId = 1, .Name = "Late"});
    Ports.StatusChanged().Raise("Late");
    EXPECT_THAT(Engine.Log.Errors(), IsEmpty());
}

TEST_F(CharacterScreen, TheDiagnosticsKeepTheLastFiveLines) {
    Show(Heroes(1));
    // The blank line is skipped and " 3 " is trimmed, which leaves six lines; the oldest, "1",
    // gives way.
    for (const auto* line : {"1", "2", " 3 ", " ", "4", "5", "6"})
        Ports.StatusChanged().Raise(line);
    EXPECT_EQ(Ui.TextOf("NetworkDebug"), "2\n3\n4\n5\n6");
}

TEST(CharacterLayout, AllTextFitsOnEveryScreenInEveryLanguage) {
    for (const auto& setup : tests::ScreenSetups) {
        CharacterFixture characters({.Device = setup.Device});
        setup.ApplyTo(characters.Engine);
        auto heroes = Heroes(6);
        // A wide letter at the full 24 characters, the widest case for a card.
        heroes[1].Name = Repeated("Ж", 24);
        characters.Show(heroes);
        // Fills the diagnostics to their limit of five lines.
        for (int line = 0; line < 5; ++line)
            characters.Ports.StatusChanged().Raise("Zone accepted; content=1; checksum=" + Repeated("0f", 16));
        setup.ExpectAllTextFits(characters.Engine, "characters");

        // The second check has the creation form open with a refusal showing, a state that the
        // first one does not cover.
        characters.Ui.Click("CreateCharacterButton");
        characters.SubmitName("Аня");
        characters.Reject(protocol::RejectCode::CharacterNameTaken);
        setup.ExpectAllTextFits(characters.Engine, "character-creation");
    }
}

}  // namespace quarne::screens
