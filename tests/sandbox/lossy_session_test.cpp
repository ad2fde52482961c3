/*
 * Plays a client link against the sign-in and zone services in memory, on a clock that moves only
 * when a test moves it, so minutes of traffic need no waiting. Step carries datagrams to the
 * service and back through two faulty links. Ask queues a request and steps until its answer
 * arrives, and SignIn chains such requests into a zone session. Connect has to come before the
 * first Step, because the service pointer starts as null.
 */
#include "base/format.hpp"
#include "native/transport/client_link.hpp"
#include "protocol/records.hpp"
#include "sandbox/accounts/auth_service.hpp"
#include "sandbox/test_client.hpp"
#include "sandbox/zone/zone_service.hpp"

#include <gtest/gtest.h>

namespace quarne::sandbox {
namespace {

using namespace std::chrono_literals;
using namespace protocol;
using tests::TestClient;

/// The client's link and both services on a stepped clock, losing a fifth of the datagrams each way.
class LossySession : public testing::Test {
protected:
    // Starts over with a new link but leaves both faulty links as they are, so datagrams of the
    // previous connection can still be under way. The changed address lets Step tell them apart.
    void Connect(Service& server, const NativeConfig& limits = native::DefaultConfig) {
        service = &server;
        link = native::ClientLink(limits);
        ++address.Length;  // Any difference makes it another client's address.
    }

    // Time moves first, so everything in a step sees the same moment. The parcels from Receive and
    // from Update share one list and are sent after the update.
    void Step() {
        now += 10ms;
        for (auto& datagram : link.Flush(now))
            forth.Put({std::move(datagram), address}, now);
        Service::Parcels outgoing;
        while (const auto parcel = forth.TryTake(now)) {
            // By now the pointer may lead to the other service, which must not get datagrams meant
            // for the one before it.
            if (parcel->Peer != address)
                continue;
            // The try covers a single parcel, so one that raises does not hold up those behind it.
            try {
                service->Receive(*parcel, now, outgoing);
            } catch (const base::Error&) {
                // Ignored, as the listener ignores it.
            }
        }
        service->Update(now, outgoing);
        for (const auto& parcel : outgoing)
            back.Put(parcel, now);
        while (const auto parcel = back.TryTake(now)) {
            if (parcel->Peer == address)
                link.Receive(parcel->Datagram, now);
        }
    }

    /// Raises unless the record comes within the ten seconds that the game waits.
    template <class Record>
    Record Ask(const auto& request, const native::Route& route = TestClient::OrderedRoute) {
        link.Queue(native::MessageOf(request, route, ++requestId), now);
        for (const auto deadline = now + 10s; now < deadline; Step()) {
            while (link.NextSize() != 0) {
                const auto arrival = link.Take();
                // Records of other kinds are taken and dropped, so a refusal of an ordinary
                // request ends in the same error as silence.
                if (arrival.Header.Kind == Record::Kind)
                    return PayloadCodec::Decode<Record>(arrival.Payload());
            }
        }
        throw base::Error(base::Format("No {0} came.", Record::Kind));
    }

    // Registers the name first, so a name works once per test. The limits apply to the zone
    // connection alone, since the sign-in part uses the defaults.
    base::Uuid SignIn(const std::string& name, const NativeConfig& limits = native::DefaultConfig) {
        Connect(auth);
        Ask<AuthRegistered>(AuthRegisterRequest{name, "secret"}, TestClient::SignInRoute);
        const auto grant = Ask<AuthGranted>(AuthLoginRequest{name, "secret"}, TestClient::SignInRoute);
        Connect(zone, limits);
        return Ask<ZoneAccepted>(ZoneConnectRequest{grant.AdmissionTicket, 7}, TestClient::SignInRoute).ZoneSessionId;
    }

    // Members are built in the order of declaration, and the world and both services take the ones
    // above them, as the links take the faults. Moving a line up could hand over something not yet
    // built.
    Ground ground;
    AccountStore accounts{"", 1};
    TicketOffice tickets;
    World world{ground, accounts, 3};
    AuthService auth{accounts, tickets, 1};
    ZoneService zone{world, tickets};

    const LinkFaults faults{.Loss = 0.2, .Delay = 50ms, .Jitter = 20ms};
    FaultyLink forth{faults, 1};
    FaultyLink back{faults, 2};
    Service* service = nullptr;
    native::ClientLink link;
    native::SocketAddress address;
    std::uint64_t requestId = 0;
    Time now = 1h;
};

TEST_F(LossySession, AHundredOfAHundredSignInsSucceed) {
    // With a fifth lost each way, a request and its answer both get through 64 times in 100. Four
    // such exchanges in a row, each sent once, would succeed about 17 times in 100, so the test
    // depends on resending.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto session = SignIn("player " + std::to_string(attempt));
        EXPECT_EQ(Ask<CharacterListResult>(CharacterListRequest{session}).SlotsTotal, 6);
    }
    // No attempt signs off, so the count stays under 50 only if the zone drops silent sessions
    // while the test runs.
    EXPECT_LT(world.Sessions().size(), 50U) << "Clients that went away were not forgotten.";
}

TEST_F(LossySession, TheConnectionHoldsForMinutesWhileTheCallerPollsNothing) {
    auto limits = native::DefaultConfig;
    // A queue this short overflows soon, because Step does not take anything out of it.
    limits.RxCapacity = 16;
    const auto session = SignIn("Ann", limits);
    const auto id = Ask<CharacterCreated>(CharacterCreateRequest{session, {}, "Ann"}).Character.CharacterId;
    Ask<CharacterActivated>(CharacterSelectRequest{session, id});

    for (const auto end = now + 2min; now < end;)
        Step();
    EXPECT_GT(link.Statistics().RxDropped, 1'000U);
    EXPECT_FALSE(link.HasFailed());
    // Ask first clears the stale records out of the full queue and then still has to get its
    // answer.
    EXPECT_EQ(Ask<InventoryPage>(InventoryGetRequest{session, id}).CharacterId, id);
}

TEST_F(LossySession, ASilentZoneIsGivenUpOnceAndWithinTenSeconds) {
    const auto session = SignIn("Ann");
    const auto id = Ask<CharacterCreated>(CharacterCreateRequest{session, {}, "Ann"}).Character.CharacterId;
    Ask<CharacterActivated>(CharacterSelectRequest{session, id});
    int changes = 0;
    const auto watchFor = [&](Time duration) {
        for (const auto end = now + duration; now < end;) {
            const bool hadFailed = link.HasFailed();
            Step();
            // Counts a change in either direction, so a revival followed by a second failure would
            // give 3 instead of 1.
            changes += link.HasFailed() != hadFailed;
        }
    };

    // Just the way back is cut: the zone still hears the client, but the client hears nothing.
    back.SetFaults({.Loss = 1});
    watchFor(10s);
    EXPECT_TRUE(link.HasFailed());

    // A zone that is heard again must not revive the connection, only to lose it a second time.
    back.SetFaults({});
    watchFor(1min);
    EXPECT_EQ(changes, 1);
}

TEST_F(LossySession, DamagedCopiesCostNeitherASignInNorARequest) {
    // Each copy follows its genuine datagram, as on a network whose checksum lets the odd damaged one through.
    const LinkFaults damaging{.Damaged = 0.5, .Delay = 20ms};
    forth.SetFaults(damaging);
    back.SetFaults(damaging);
    for (int attempt = 0; attempt < 20; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto name = "player " + std::to_string(attempt);
        const auto session = SignIn(name);
        const auto id = Ask<CharacterCreated>(CharacterCreateRequest{session, {}, name}).Character.CharacterId;
        Ask<CharacterActivated>(CharacterSelectRequest{session, id});
        // A hundred steps with an active character let other traffic meet damaged copies before
        // the next request.
        for (const auto end = now + 1s; now < end;)
            Step();
        EXPECT_EQ(Ask<InventoryPage>(InventoryGetRequest{session, id}).CharacterId, id);
        Ask<CharacterReleased>(CharacterReleaseRequest{session, id});
    }
}

TEST_F(LossySession, ATicketExpires) {
    // The ticket comes straight from the office, without a sign-in, and is 61 seconds old when the
    // zone sees it.
    const auto ticket = tickets.Issue({}, now);
    now += 61s;
    Connect(zone);
    link.Queue(native::MessageOf(ZoneConnectRequest{ticket}, TestClient::SignInRoute, 1), now);
    // A thousand steps make ten seconds. The first record to arrive ends the wait, whatever its
    // kind, and the assertion below keeps Take from running on an empty queue.
    for (int step = 0; step < 1'000 && link.NextSize() == 0; ++step)
        Step();
    ASSERT_NE(link.NextSize(), 0U);
    EXPECT_EQ(PayloadCodec::Decode<Rejected>(link.Take().Payload()).Code, RejectCode::TicketExpired);
}

}  // namespace
}  // namespace quarne::sandbox
