/*
 * Checks the sign-in screen from the first key press to the stored password: what is refused
 * before anything is sent, what the requests contain, how failures are worded and where the focus
 * goes next. A sign-in stays pending until the test answers it through Ports with LoginFailed or
 * LoginCompleted, and that answer has to come before the form can be used again. Two tests replace
 * the fakes with running services: a server for its refusals and a secret service for the
 * remembered password.
 */
#include "engine/canvas/canvas_rect.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "engine/platform/credential_store.hpp"
#include "engine/platform/preferences.hpp"
#include "screens/login/login_fixture.hpp"
#include "screens/login/login_options.hpp"
#include "screens/login/login_return_dialog.hpp"
#include "screens/login/login_screen_view.hpp"
#include "screens/login/remembered_credentials.hpp"
#include "screens/screen_checks.hpp"
#include "session/port_adapters.hpp"
#include "session/signed_in_client.hpp"
#include "support/secret_service.hpp"

#include <gmock/gmock.h>

#include <csignal>

namespace quarne::screens {
namespace {

using engine::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using tests::FocusedName;
using tests::Repeated;

struct LoginScreen : testing::Test, tests::LoginFixture {
    LoginScreen() { Show(); }

    std::string Text(std::string_view key) { return Engine.Service<shell::GameLocalization>().Get(key); }
};

}  // namespace

TEST_F(LoginScreen, SendsTheTrimmedNameAndTheExactPasswordOnceByKeyboardAlone) {
    // Typing starts without a click, so the name field must have the focus as soon as the screen
    // is up. The second Enter falls into the wait for an answer and must not send a second
    // request.
    Ui.Type("  Ann ");
    Ui.Press(Key::Tab);
    Ui.Type(" pass word ");
    Ui.Press(Key::Enter);
    Ui.Press(Key::Enter);

    EXPECT_THAT(Ports.Calls,
                ElementsAre("ConfigureAuthEndpoint(127.0.0.1, 7001)", "ConnectAndLogin(Ann,  pass word , False)"));
    EXPECT_TRUE(Engine.GetScene().FindObject("RuntimeLoadingScreen"));
    EXPECT_FALSE(Engine.Log.Contains("pass word"));
}

TEST_F(LoginScreen, RefusesWhatCannotBeSentAndPointsAtTheField) {
    // The sign 名 takes three bytes in UTF-8, so 43 of them are 129 bytes and 86 are 258. A
    // password of spaces counts as missing, although spaces around other text are sent as typed.
    const struct {
        std::string Login, Password, Message, Focus;
    } cases[] = {
        {"  ", "secret", "auth.enter_login", "LoginInput"},
        {Repeated("名", 43), "secret", "auth.login_too_long", "LoginInput"},
        {"Ann", "   ", "auth.enter_password", "PasswordInput"},
        {"Ann", Repeated("名", 86), "auth.password_too_long", "PasswordInput"},
    };
    for (const auto& refused : cases) {
        SignIn(refused.Login, refused.Password);
        EXPECT_EQ(Ui.TextOf("Status"), Text(refused.Message));
        EXPECT_EQ(FocusedName(Engine), refused.Focus);
    }
    // Now the form is valid and only the server's address is missing. The list of calls stays
    // empty, so no case has got as far as setting the endpoint.
    Configuration.Server.reset();
    SignIn("Ann", "secret");
    EXPECT_EQ(Ui.TextOf("Status"), Text("auth.settings_load_failed"));
    EXPECT_THAT(Ports.Calls, IsEmpty());
}

TEST_F(LoginScreen, RegistrationRefusalsAppearInTheWindowThatIsVisible) {
    const auto* badName = "auth.registration.login_invalid";
    // The names fail for being too short, for starting with a dot and for letters outside the
    // Latin alphabet. "семь зн" is 7 characters but 13 bytes, so the shortest length is counted in
    // characters. The password may not repeat the name in other capitals either, as "ANN.Smith"
    // does for "ann.smith".
    const struct {
        std::string Login, Password, Confirmation, Message, Focus;
    } cases[] = {
        {"ab", "long enough", "long enough", badName, "RegistrationLogin"},
        {".ann", "long enough", "long enough", badName, "RegistrationLogin"},
        {"Аня", "long enough", "long enough", badName, "RegistrationLogin"},
        {"ann", "семь зн", "семь зн", "auth.registration.password_invalid", "RegistrationPassword"},
        {"ann.smith", "ANN.Smith", "ANN.Smith", "auth.registration.password_same", "RegistrationPassword"},
        {"ann", "        ", "        ", "auth.enter_password", "RegistrationPassword"},
        {"ann", Repeated("名", 86), Repeated("名", 86), "auth.password_too_long", "RegistrationPassword"},
        {"ann", "long enough", "Long enough", "auth.registration.password_mismatch", "RegistrationPasswordConfirm"},
    };
    for (const auto& refused : cases) {
        Register(refused.Login, refused.Password, refused.Confirmation);
        EXPECT_EQ(Ui.TextOf("RegistrationCard/Status"), Text(refused.Message)) << refused.Login;
        EXPECT_EQ(FocusedName(Engine), refused.Focus);
    }
    EXPECT_EQ(Ui.TextOf("RegistrationPasswordConfirm"), "");
    EXPECT_THAT(Ports.Calls, IsEmpty());

    // The field takes no more than 32 characters, so 40 are cut to 32 and not refused. True in the
    // call marks a registration. Escape does not close the window while the answer is awaited.
    Register(Repeated("a", 40), "long enough", "long enough");
    EXPECT_EQ(Ports.Calls.back(), "ConnectAndLogin(" + Repeated("a", 32) + ", long enough, True)");
    Ui.Press(Key::Escape);
    EXPECT_TRUE(Ui.IsShown("RegistrationCard"));
}

TEST_F(LoginScreen, EveryKindOfFailureEndsTheWaitAndSaysWhy) {
    // Known messages are replaced by a sentence of the game's own, an unknown one is shown as it
    // came, and a blank one gets the general text. Signing in again for the next case works only
    // because the failure before it has ended the wait.
    const struct {
        std::function<void()> Fail;
        std::string Shown;
    } cases[] = {
        {[&] { Ports.LoginFailed("Network timeout during authentication.\nTransport: sent=9"); },
         Text("auth.no_answer")},
        {[&] { Ports.LoginFailed("Client update required before zone entry."); }, Text("auth.content_outdated")},
        {[&] { Ports.LoginFailed("The moon is down."); }, "The moon is down."},
        {[&] { Ports.LoginFailed(" "); }, Text("auth.login_failed")},
        {[&] { Ports.ConnectionFailed().Raise("Zone connection lost: silence."); }, Text("auth.connection_lost")},
    };
    for (const auto& failure : cases) {
        SignIn("Ann", "secret");
        failure.Fail();
        EXPECT_EQ(Ui.TextOf("Status"), failure.Shown);
        EXPECT_EQ(FocusedName(Engine), "PasswordInput");
    }
    // Here the request itself fails to start and no answer will ever come, so the loading screen
    // has to go at once. Nothing was saved either, since a login is stored only after a success.
    Ports.RequestError = "no socket";
    SignIn("Ann", "secret");
    EXPECT_EQ(Ui.TextOf("Status"), "Network start failed: no socket");
    EXPECT_FALSE(Engine.GetScene().FindObject("RuntimeLoadingScreen"));
    EXPECT_FALSE(Engine.Service<engine::Preferences>().Has(RememberedCredentials::SavedLoginKey));
}

TEST_F(LoginScreen, ARealServersRefusalsReadAsPlainSentences) {
    // The owner holds the account Ann and its server for the whole test, so the name is known and
    // the wrong password and the second registration are both refused by the server itself.
    const tests::SignedInClient owner(tests::StartSandbox(), "Ann");
    const auto real = session::ClientRuntimePortFactory::Create(session::ZeltoClientRuntime::Ensure(Engine));
    Configuration.Server->GatewayPort = owner.Server->AuthPort();
    LoginScreenBootstrap::Configure(Engine, {.Session = real.Session.get(), .Configuration = &Configuration});
    Show();

    SignIn("Ann", "not her password");
    ASSERT_TRUE(Engine.RunUntil([&] { return Ui.Shows("Wrong account name or password."); }));
    EXPECT_THAT(Ui.TextOf("FailureDetail"), HasSubstr("InvalidCredentials"));

    Register("Ann", "long enough", "long enough");
    ASSERT_TRUE(Engine.RunUntil([&] { return Ui.Shows("That account name is taken."); }));
    EXPECT_EQ(Ui.TextOf("RegistrationCard/Status"), "That account name is taken.");
    EXPECT_EQ(FocusedName(Engine), "RegistrationPassword");

    Configuration.Server->GatewayPort = tests::StartSandbox()->AuthPort();  // That one has stopped again.
    // The refusal has left the fields filled in, so the button alone sends the same registration
    // again, this time to a port where nobody listens.
    Ui.Click("CreateAccountButton");
    EXPECT_TRUE(Engine.StepUntil([&] { return Ui.Shows(Text("auth.no_answer")); }));
}

TEST_F(LoginScreen, WindowsKeepTheKeysToThemselvesAndCloseOnEscape) {
    Ui.Fill("LoginInput", " ann ");
    for (const auto& [button, window] :
         {std::pair{"RegisterButton", "RegistrationCard"}, {"SettingsButton", "SettingsBackdrop"}}) {
        Ui.Click(button);
        ASSERT_TRUE(Ui.IsShown(window));
        // Forty presses are meant to go round the window's controls more than once, so a way out
        // to the form behind it would be found.
        for (int presses = 0; presses < 40; ++presses) {
            Ui.Press(Key::Tab);
            ASSERT_NE(FocusedName(Engine), "LoginButton") << window;
        }
        Ui.Press(Key::Escape);
        EXPECT_FALSE(Ui.IsShown(window));
        EXPECT_EQ(FocusedName(Engine), "LoginInput");
    }
}

TEST_F(LoginScreen, OffersTheConsoleOnlyWhereThereIsOne) {
    Show();
    EXPECT_FALSE(Ui.IsShown("ConsoleButton"));
    TakeDown();

    auto& router = ui::UiScreenRouter::Instance(Engine);
    bool consoleShown = false;
    const auto console = router.Register(Engine.Create("Console").Add<engine::CanvasRect>(),
                                         {.Id = ui::UiLayerIds::Console,
                                          .Options = ui::UiLayerOptions::Window,
                                          .SetVisible = [&](bool visible) { consoleShown = visible; }});
    // The console's layer has to be registered before the screen is built anew, as the button
    // appears only if the layer is there.
    Show();
    Ui.Click("ConsoleButton");
    EXPECT_TRUE(consoleShown);
}

TEST_F(LoginScreen, ARegistrationWindowOpensAfreshWithItsPasswordsMasked) {
    Ui.Fill("LoginInput", " ann ");
    Register("bob", "long enough", "other");
    Ui.Click("RegistrationPasswordVisibility");
    EXPECT_TRUE(Ui.Shows("long enough"));

    // After the reopening the name comes from the sign-in field, trimmed to "ann", and not from
    // the "bob" typed before. Passwords, the message and the choice to show the password are all
    // dropped.
    Ui.Click("CancelRegistrationButton");
    Ui.Click("RegisterButton");
    EXPECT_EQ(Ui.TextOf("RegistrationLogin"), "ann");
    EXPECT_EQ(Ui.TextOf("RegistrationPassword"), "");
    EXPECT_EQ(Ui.TextOf("RegistrationCard/Status"), "");
    EXPECT_TRUE(Ui.Get<engine::TextField>("RegistrationPassword").IsPassword());
}

TEST_F(LoginScreen, KeepsItsFormWhenShownAgainAndWhenTheLanguageChanges) {
    SignIn("Back", "secret");
    Ports.LoginFailed("The moon is down.");
    Show();
    Engine.Service<shell::GameLocalization>().SetLanguage("ru");

    EXPECT_EQ(Ui.TextOf("LoginInput"), "Back");
    EXPECT_EQ(Ui.TextOf("Status"), "The moon is down.");
    EXPECT_THAT(Ui.TextOf("ServerLine"), HasSubstr("127.0.0.1:7001"));
    EXPECT_TRUE(Ui.IsShown("RememberLoginToggle/Background"));
    EXPECT_EQ(Ui.TextOf("LoginButton"), "Войти");
}

TEST_F(LoginScreen, AppearsOverAWorldOnlyWhenForcedAndOnlyInTheGameScene) {
    TakeDown();
    // The first call fails on the scene although it is forced, the second on the world although
    // the scene is right. The check after them covers both.
    LoginScreenBootstrap::EnsureForScene(Engine, {.Id = 1, .Name = "Other"}, /*force=*/true);
    Ports.EnterWorld();
    LoginScreenBootstrap::EnsureForScene(Engine, Engine.GetScene().Current(), /*force=*/false);
    EXPECT_FALSE(Ui.IsShown("LoginCard"));

    Show();
    EXPECT_TRUE(Ui.IsShown("LoginCard"));
}

TEST_F(LoginScreen, ADevelopmentAccountTakesThePlaceOfTheRememberedOne) {
    TakeDown();
    // Both accounts must be in place before Show, which fills in the form. Enter then sends it
    // without any typing.
    Engine.Service<RememberedCredentials>().SaveSuccessfulCredentials({"Ann", "secret"}, true);
    Engine.Service<LoginOptions>().DevelopmentAccount = {"dev", "dev password"};
    Show();
    Ui.Press(Key::Enter);
    EXPECT_THAT(Ports.Calls, testing::Contains("ConnectAndLogin(dev, dev password, False)"));
}

TEST_F(LoginScreen, TheReturnDialogShowsTheLatestMessageAndItsKeyDoesNotSignIn) {
    Ui.Fill("LoginInput", "Ann");
    Ui.Fill("PasswordInput", "secret");
    const std::function<void()> dismissals[] = {[&] { Ui.ClickOverlay("Ok"); }, [&] { Ui.Press(Key::Escape); },
                                                [&] { Ui.Press(Key::Enter); }};
    for (const auto& dismiss : dismissals) {
        // Puts the focus where Enter would sign in, with both fields filled. If the key that
        // closes the dialog also reached the form, a call would be recorded. The blank second
        // message replaces "First" and is shown as the general text.
        Ui.Click("PasswordInput");
        LoginReturnDialog::Show(Engine, "First");
        LoginReturnDialog::Show(Engine, " ");
        Engine.StepFrames(3);
        EXPECT_FALSE(Ui.Shows("First"));
        EXPECT_TRUE(Ui.Shows(Text("auth.connection_lost")));

        dismiss();
        Engine.StepFrames(2);
        EXPECT_FALSE(Ui.Shows(Text("auth.connection_lost")));
    }
    EXPECT_THAT(Ports.Calls, IsEmpty());
}

TEST(RememberedAccount, ReturnsFromARealSecretServiceUntilItIsSwitchedOff) {
    const tests::SecretService service;
    std::signal(SIGTERM, SIG_IGN);  // The bus library raises it when its bus goes away.
    tests::LoginFixture login({}, service.BusAddress());
    auto& engine = login.Engine;
    login.Show();
    login.SignIn("Ann", "моя тайна");
    // The screen is taken down before the success arrives, as happens on entering the world, and
    // the account must be stored all the same.
    login.TakeDown();
    login.Ports.LoginCompleted();

    login.Show();
    // The password is read from the service in the background, so it arrives some frames after the
    // form.
    ASSERT_TRUE(engine.StepUntil([&] { return !login.Ui.TextOf("PasswordInput").empty(); }));
    login.Ports.Calls.clear();
    login.Ui.Press(Key::Enter);
    EXPECT_THAT(login.Ports.Calls, testing::Contains("ConnectAndLogin(Ann, моя тайна, False)"));
    EXPECT_THAT(base::ReadText(engine.Data / "preferences.json"), Not(HasSubstr("тайна")));
    EXPECT_FALSE(engine.Log.Contains("тайна"));

    login.Ports.LoginFailed("No.");
    // Switching it off deletes the stored password at once, without waiting for another sign-in.
    // The sign-in that follows must then leave no name behind either.
    login.Ui.Click("RememberLoginToggle");
    auto stored = engine.Service<engine::CredentialStore>().Load("quarne.last_password");
    engine.Tasks().WaitUntilIdle();
    EXPECT_EQ(stored.Take(), "");

    login.Ui.Click("LoginButton");
    login.TakeDown();
    login.Ports.LoginCompleted();
    login.Show();
    EXPECT_EQ(login.Ui.TextOf("LoginInput"), "");
}

TEST(LoginBackground, IsCroppedToTheScreenRatherThanStretched) {
    // The larger scale wins: 2000/1600 = 1.25 against 1000/900 = 1.11. The picture becomes 1125
    // high, of which 1000/1125 = 0.8889 is seen, with 0.0556 cut off above and below. In the
    // narrow case the height decides, and 0.125 is cut off at either side.
    const auto wide = CalculateCoverUv({1600, 900}, {2000, 1000});
    EXPECT_NEAR(wide.Position.y, 0.0556f, 1e-4f);
    EXPECT_NEAR(wide.Size.y, 0.8889f, 1e-4f);
    const auto narrow = CalculateCoverUv({1600, 900}, {800, 600});
    EXPECT_NEAR(narrow.Position.x, 0.125f, 1e-4f);
    EXPECT_EQ(narrow.Size.y, 1);
    EXPECT_EQ(CalculateCoverUv({1600, 900}, {0, 0}).Size, engine::Vec2(1));
}

TEST(LoginLayout, AllTextFitsOnEveryScreenInEveryLanguage) {
    for (const auto& setup : tests::ScreenSetups) {
        tests::LoginFixture login({.Device = setup.Device});
        setup.ApplyTo(login.Engine);
        login.Show();
        login.SignIn("Ann", "secret");
        login.Ports.LoginFailed("Client update required before zone entry: mismatch=MapVersion, required_content=1, "
                                "required_world=1, required_map_v=2.");
        setup.ExpectAllTextFits(login.Engine, "sign-in");

        login.Ui.Click("SettingsButton");
        setup.ExpectAllTextFits(login.Engine, "sign-in-settings");
        login.Ui.Press(Key::Escape);

        // A name of one letter is refused, so the window is measured with its message showing.
        // Escape closes each window before the next one is opened.
        login.Register("a", "secret", "");
        setup.ExpectAllTextFits(login.Engine, "registration");

        login.Ui.Press(Key::Escape);
        LoginReturnDialog::Show(login.Engine, "");
        setup.ExpectAllTextFits(login.Engine, "connection-lost");
    }
}

}  // namespace quarne::screens
