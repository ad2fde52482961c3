/*
 * Takes a client through signing in against a scripted server and checks what it announces when
 * answers are right, wrong, late, damaged or absent. A sign-in goes from an optional lookup and
 * registration through login, zone connect and character list, and is complete only with an active
 * character. Failures reach the caller's callback, the connection failure signal or both, and much
 * of what is tested is that each arrives once and in the right place. Jumps in engine time stand
 * for waiting.
 */
#include "session/native_revision_gate_configurator.hpp"
#include "session/scripted_server.hpp"
#include "support/error_of.hpp"

#include <gmock/gmock.h>

namespace quarne::session {
namespace {

using namespace protocol;
using ports::ZeltoClientState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SignInTest : public testing::Test, public tests::SessionClient {
protected:
    // The blanks around the host are there to be trimmed: the messages that follow name plain
    // localhost.
    void SignInByName(std::function<std::vector<std::string>(const std::string&)> resolve) {
        Session.Settings().ResolveHost = std::move(resolve);
        Ports.Session->ConfigureAuthEndpoint(" localhost ", server.Port());
        Ports.Session->ConnectAndLogin("ann", Password, false, {}, [&](auto& text) { LoginFailures.push_back(text); });
    }

    std::string WithPort(std::string_view pattern) const { return base::Format(pattern, server.Port()); }

    // The client is a base class, so it is built before this member and destroyed after it, as the
    // server's reference to it requires.
    tests::ScriptedServer server{*this};
};

TEST_F(SignInTest, RegistersThenLogsInAndKeepsSecretsOutOfTheLog) {
    BeginSignIn(server.Port(), "  ann ", /*registerFirst=*/true);
    const auto registration = server.Expect<AuthRegisterRequest>();
    // The account loses its blanks, while the password is sent as it was given.
    EXPECT_EQ(registration.Value, (AuthRegisterRequest{"ann", std::string(Password)}));
    EXPECT_EQ(Ports.Session->NetworkStage(), WithPort("account registration via 127.0.0.1:{0} (candidate 1/1)"));
    server.Reply(registration.RequestId, AuthRegistered{});
    server.GrantLogin();
    const auto join = server.Expect<ZoneConnectRequest>();
    EXPECT_EQ(join.Value.AdmissionTicket, "secret-ticket");
    server.Reply(join.RequestId, server.Acceptance(join.Value.ClientNonce));
    server.ListCharacters();
    server.Settle();

    EXPECT_EQ(CharacterLists.size(), 1U);
    EXPECT_EQ(Ports.Session->NetworkStage(), "");
    EXPECT_THAT(Statuses, Contains("Zone accepted; content=3; checksum=abc"));
    // A character list doesn't complete the login. Only the activation below does.
    EXPECT_EQ(CompletedLogins, 0);
    server.Activate();
    EXPECT_EQ(CompletedLogins, 1);
    // The word covers both the admission ticket and the refresh token, which begin with it.
    EXPECT_FALSE(Engine.Log.Contains(Password) || Engine.Log.Contains("secret"));
}

TEST_F(SignInTest, TakesAGrantAndAnAcceptanceOnlyAsAnswersWithTheRightNonce) {
    BeginSignIn(server.Port());
    const auto login = server.Expect<AuthLoginRequest>();
    // The grant itself is valid and only the request id is wrong, so the client has to go on
    // waiting.
    server.Reply(login.RequestId + 100, server.Grant());
    server.Settle();
    EXPECT_EQ(Ports.Session->State(), ZeltoClientState::Authenticating);

    server.Reply(login.RequestId, server.Grant());
    const auto join = server.Expect<ZoneConnectRequest>();
    // First the right nonce under a wrong id, then the right id with a wrong nonce. Neither may
    // get the client into the zone.
    server.Reply(join.RequestId + 100, server.Acceptance(join.Value.ClientNonce));
    server.Reply(join.RequestId, server.Acceptance(join.Value.ClientNonce + 1));
    server.Settle();
    EXPECT_EQ(Ports.Session->State(), ZeltoClientState::ZoneConnecting);
    EXPECT_EQ(CountStatuses("Zone accepted"), 0);
}

TEST_F(SignInTest, AStrayGrantDoesNotThrowThePlayerOutOfTheWorld) {
    server.SignIn();
    server.Activate();
    // These ids belong to no request of the client. Taking the grant would start a new zone
    // connect and end the game under way.
    server.Reply(999, server.Grant());
    server.Reply(998, server.Acceptance(0));
    server.Settle();
    EXPECT_TRUE(Ports.World->IsInWorld());
    EXPECT_EQ(LocalPlayer->ActiveEntityId(), server.EntityId);
}

TEST_F(SignInTest, ARefusalFailsTheLoginWithoutAConnectionFailure) {
    BeginSignIn(server.Port());
    const auto login = server.Expect<AuthLoginRequest>();
    server.Refuse(login.RequestId, MessageKind::AuthRejected, RejectCode::InvalidCredentials);
    server.Settle();
    // Goes far beyond the login's deadline, which must have ended with the refusal and so adds no
    // timeout.
    Engine.StepFrame(60);

    EXPECT_THAT(LoginFailures, ElementsAre("AuthRejected: InvalidCredentials"));
    EXPECT_THAT(Rejections, ElementsAre(ports::ZeltoRejection{MessageKind::AuthRejected, login.RequestId,
                                                              RejectCode::InvalidCredentials}));
    EXPECT_THAT(ConnectionFailures, IsEmpty());
}

TEST_F(SignInTest, FallsBackThroughTheEndpointsAndRemembersTheOneThatWorked) {
    const auto resolveToNobody = [](auto&) { return std::vector<std::string>{"::1", "127.0.0.2"}; };
    SignInByName(resolveToNobody);
    EXPECT_EQ(Ports.Session->NetworkStage(), WithPort("resolve auth localhost:{0}"));
    ASSERT_TRUE(Engine.StepUntil([&] { return CountStatuses("Auth candidate 2/2: connect") > 0; }, 3.5));
    EXPECT_THAT(Statuses, Contains(WithPort("Auth endpoint plan: 127.0.0.2:{0} -> localhost:{0}")));
    EXPECT_EQ(CountStatuses("WAIT state=Authenticating"), 3);
    server.GrantLogin();
    // The server's grant having arrived is what marks the second candidate as working.
    server.Expect<ZoneConnectRequest>();

    SignInByName(resolveToNobody);
    server.Expect<AuthLoginRequest>();
    // The same lookup now gives the opposite order, with the endpoint that worked in front.
    EXPECT_THAT(Statuses, Contains(WithPort("Auth endpoint plan: localhost:{0} -> 127.0.0.2:{0}")));
    EXPECT_THAT(LoginFailures, IsEmpty());
}

TEST_F(SignInTest, TriesTheNameItselfWhenTheLookupFailsOrHangs) {
    // A lookup that raises isn't a failed sign-in: the unresolved name is tried as it is.
    SignInByName([](auto&) -> std::vector<std::string> { throw base::IoError("No such host"); });
    server.Expect<AuthLoginRequest>();
    EXPECT_THAT(Statuses, Contains("DNS resolution failed for auth host localhost; falling back to configured hostname "
                                   "transport: IoError: No such host"));

    OutwaitLookup(server.Port());
    server.Expect<AuthLoginRequest>();
    EXPECT_EQ(CountStatuses("DNS timeout while resolving auth host localhost;"), 1);
    // The lookup does return in the end, but after its timeout, so its address is neither
    // announced nor used.
    EXPECT_EQ(CountStatuses("DNS resolved"), 0);
}

TEST_F(SignInTest, ATimeoutIsReportedOnceAndLateRepliesChangeNothing) {
    BeginSignIn(server.Port());
    const auto login = server.Expect<AuthLoginRequest>();
    // The first frame already passes the deadline. The others would show a second report.
    Engine.StepFrames(3, 10);
    server.Reply(login.RequestId, server.Grant());
    server.Settle();

    EXPECT_THAT(ConnectionFailures, ElementsAre(StartsWith("Network timeout during authentication via 127.0.0.1")));
    // The callback and the signal carry the same single message.
    EXPECT_EQ(LoginFailures, ConnectionFailures);
    EXPECT_EQ(CountStatuses("Authenticated"), 0);
}

TEST_F(SignInTest, ARequiredUpdateKeepsCharacterSelectionShut) {
    Engine.Service<NativeRevisionGateConfigurator>().Configure = [](ZeltoClient& client) {
        // The server accepts with content 3 and world 4. Both differ from these, so both are named
        // in the message.
        client.ConfigureNativeRevisionGate({.ContentRevision = 2, .WorldRevision = 9});
    };
    BeginSignIn(server.Port());
    server.GrantLogin();
    const auto join = server.Expect<ZoneConnectRequest>();
    server.Reply(join.RequestId, server.Acceptance(join.Value.ClientNonce));
    // Guesses the id of the list request that follows the zone request, so that the list is
    // already there when the client handles the acceptance.
    server.Reply(join.RequestId + 1, CharacterListResult{});  // Back to back, as on a fast link.
    // The client still asks for the list before the mismatch stops it, so there is a request to
    // take here. Its answer must not be announced either.
    server.ListCharacters();
    server.Settle();

    EXPECT_THAT(LoginFailures, ElementsAre("Client update required before zone entry: mismatch=Content, World, "
                                           "required_content=3, required_world=4, required_map_v=0."));
    EXPECT_EQ(ConnectionFailures, LoginFailures);
    EXPECT_THAT(CharacterLists, IsEmpty());
}

TEST_F(SignInTest, AnUpdateThatAFailedSignInWasToldOfTooLateDoesNotFailTheNext) {
    Engine.Service<NativeRevisionGateConfigurator>().Configure = [](ZeltoClient& client) {
        client.ConfigureNativeRevisionGate({.ContentRevision = 2});
    };
    BeginSignIn(server.Port());
    server.GrantLogin();
    const auto join = server.Expect<ZoneConnectRequest>();
    // Lets the zone connect run out of time before its acceptance is sent.
    Engine.StepFrame(10.5);
    server.Reply(join.RequestId, server.Acceptance(join.Value.ClientNonce));
    server.Settle();

    OutwaitLookup(server.Port());
    // The only failure is the timeout. The mismatch found in the late acceptance belongs to a
    // sign-in that was over, so it isn't reported, and the new one gets as far as its login.
    ASSERT_THAT(LoginFailures, ElementsAre(StartsWith("Network timeout during zone connect")));
    server.Expect<AuthLoginRequest>();
}

TEST_F(SignInTest, AStepThatRaisesFailsTheSignInWithItsMessage) {
    auto& gate = Engine.Service<NativeRevisionGateConfigurator>();
    // The exception has to become a failed sign-in with the same text instead of escaping from the
    // frame.
    gate.Configure = [](ZeltoClient&) { throw base::InvalidData("The map package is damaged."); };
    BeginSignIn(server.Port());
    server.GrantLogin();
    server.Settle();
    EXPECT_THAT(LoginFailures, ElementsAre("The map package is damaged."));

    // An empty function means there is no gate to set up, so this sign-in gets through.
    gate.Configure = {};
    server.SignIn();
    // Tick 0 is refused when the client applies the activation, which is after the server has sent
    // it.
    server.Activate({.ZoneTick = 0});
    EXPECT_EQ(LoginFailures.back(), "Authoritative relocation tick must be non-zero.");
    EXPECT_THAT(ConnectionFailures, ElementsAre(LoginFailures.back()));
    // The refused activation leaves no half-entered world behind: no active entity and no
    // completed login.
    EXPECT_EQ(LocalPlayer->ActiveEntityId(), 0U);
    EXPECT_EQ(CompletedLogins, 0);

    // The zone takes the character to be active, and goes on replicating.
    server.Replicate(11, {tests::Enter(5)});
    server.Settle();
    EXPECT_THAT(Replication->Entities(), IsEmpty());
}

TEST_F(SignInTest, AProtocolFaultEndsASignInStepButLeavesOtherDeadlinesRunning) {
    BeginSignIn(server.Port());
    // With an empty payload the first field is already missing, which gives the message below.
    server.Send(MessageKind::AuthGranted, server.Expect<AuthLoginRequest>().RequestId, {});
    server.Settle();
    EXPECT_THAT(LoginFailures, ElementsAre("Payload ended while decoding AdmissionTicket."));

    server.SignIn();
    Ports.Session->CreateCharacter("Ann");
    // The same kind of damage outside signing in. It doesn't fail the request at once, and the
    // deadline goes on running until it reports the timeout.
    server.Send(MessageKind::CharacterCreated, server.Expect<CharacterCreateRequest>().RequestId, {});
    server.Settle();
    Engine.StepFrame(10);
    EXPECT_THAT(ConnectionFailures, ElementsAre(StartsWith("Network timeout during character creation name=Ann.")));
    // Still only the failure of the first sign-in, since creating a character isn't part of one.
    EXPECT_EQ(LoginFailures.size(), 1U);
}

TEST_F(SignInTest, BadInputIsReportedAsWhatItIs) {
    // Input that is too long is reported through the callback, while a blank login or password
    // below is raised to the caller at once.
    BeginSignIn(server.Port(), std::string(129, 'a'));
    BeginSignIn(server.Port(), "ann", false, std::string(257, 'p'));
    EXPECT_THAT(LoginFailures, ElementsAre("AccountName exceeds protocol bound.", "Password exceeds protocol bound."));

    EXPECT_EQ(tests::ErrorOf([&] { BeginSignIn(server.Port(), " "); }), "Login is required.");
    EXPECT_EQ(tests::ErrorOf([&] { BeginSignIn(server.Port(), "ann", false, ""); }), "Password is required.");
    // One more than the largest 16-bit port.
    EXPECT_THROW(Ports.Session->ConfigureAuthEndpoint("host", 65536), base::ArgumentOutOfRange);

    // The lookup finds nothing, and the name can't be used as it stands because of its space, so
    // no candidate is left.
    Ports.Session->ConfigureAuthEndpoint("no such/host", 7001);
    Session.Settings().ResolveHost = [](auto&) { return std::vector<std::string>(); };
    Ports.Session->ConnectAndLogin("ann", Password, false, {}, {});
    // The two inputs that were too long were announced here as well, so this failure is the third.
    Await([&] { return ConnectionFailures.size() == 3; });
    EXPECT_EQ(ConnectionFailures.back(), "No usable ZELT auth endpoint candidates for no such/host:7001.");
}

TEST_F(SignInTest, AnObserverOfAFailureMayStartTheNextSignIn) {
    // Starts a sign-in from within the report of a failure. Whatever the client still clears up
    // after that report must not undo the new attempt.
    const auto retry = Ports.Session->ConnectionFailed().Subscribe([&](auto&) { BeginSignIn(server.Port()); });
    BeginSignIn(server.Port());
    // Takes the first login out of the inbox, so that the grant below waits for the request of the
    // retry.
    server.Expect<AuthLoginRequest>();
    Engine.StepFrame(10);

    server.GrantLogin();
    server.AcceptIntoZone();
    server.ListCharacters();
    server.Settle();
    server.Activate();
    // One failure from the first attempt and none from the retry, which also completes.
    EXPECT_EQ(LoginFailures.size(), 1U);
    EXPECT_EQ(CompletedLogins, 1);
}

TEST_F(SignInTest, AFailingStatusObserverDoesNotSilenceTheOthers) {
    // Subscribed after the fixture's own recorder and before the second one, so a raised exception
    // that stopped the signal would leave the second list short.
    const auto failing = Ports.Session->StatusChanged().Subscribe([](auto&) { throw base::InvalidData("Broken."); });
    std::vector<std::string> heard;
    Record(Ports.Developer->StatusChanged(), heard);
    BeginSignIn(server.Port());

    // Nothing was announced before the second list began, so the two must be equal line by line.
    EXPECT_EQ(heard, Statuses);
    EXPECT_THAT(Engine.Log.Errors(), Contains(testing::EndsWith(": InvalidData: Broken.")));
}

}  // namespace
}  // namespace quarne::session
