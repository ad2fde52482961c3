/*
 * Turns datagrams into zone sessions and drives the world from a clock passed in by the caller. A
 * connect request first goes through admission, which redeems its ticket and stores a session
 * under the sender's address; the same datagram then reaches that session's link, and whatever the
 * link yields is handled as requests. Each update drops silent clients, runs at most one world
 * tick and then flushes the links, in that order. Replies to peers without a session bypass any
 * link and go straight to the outgoing parcels.
 */
#include "sandbox/zone/zone_service.hpp"

#include "protocol/records/rejected.hpp"
#include "sandbox/refusal.hpp"
#include "sandbox/zone/requests.hpp"

namespace quarne::sandbox {
namespace {

using namespace std::chrono_literals;
using protocol::MessageKind;

constexpr Time TickLength = std::chrono::milliseconds(TickMillis);
/// Ticks that are later than this are skipped, not caught up on.
constexpr Time LongestCatchUp = 1s;
constexpr Time SilenceLimit = 15s;
constexpr NativeConfig LinkLimits{.TxCapacity = 4'096, .WorkerSleepMicros = 1'000, .TxBurst = 64};

// The lower bound of 1 keeps zero out of the possible epochs.
std::uint64_t RandomEpoch() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>(1)(device);
}

}  // namespace

void ZoneService::Receive(const FaultyLink::Parcel& parcel, Time now, Parcels& outgoing) {
    const auto [header, payload] = protocol::DatagramCodec::DecodeHeader(parcel.Datagram);
    if (header.Kind == MessageKind::ZoneConnect) {
        const auto earlier = world.Sessions().find(parcel.Peer);
        // Worked out before admission, which may replace the session. If request 7 admitted the
        // client, a failing copy of 7 is dropped silently, while a failing request 8 is answered
        // with a rejection.
        const bool repeatsTheAdmission =
            earlier != world.Sessions().end() && earlier->second.AdmittedBy == header.RequestId;
        if (const auto refusal = RefusalOf([&] { Admit(parcel.Peer, header.RequestId, payload, now); })) {
            // A damaged copy of the request that admitted the client must not overtake the acceptance.
            if (!repeatsTheAdmission)
                outgoing.push_back(
                    {LooseAnswer(MessageKind::ZoneRejected, protocol::Rejected{*refusal}, header), parcel.Peer});
            return;
        }
    }

    if (const auto found = world.Sessions().find(parcel.Peer); found != world.Sessions().end()) {
        for (const auto& arrival : found->second.Link.Receive(parcel.Datagram, now))
            HandleRequest(world, found->second, arrival);
    } else if (header.Kind == MessageKind::Ping) {
        outgoing.push_back({LooseAnswer(MessageKind::Pong, PongFor(payload), header), parcel.Peer});
    }
}

void ZoneService::Admit(const native::SocketAddress& address, std::uint64_t requestId, base::ByteSpan payload,
                        Time now) {
    const auto request = protocol::PayloadCodec::Decode<protocol::ZoneConnectRequest>(payload);
    const auto earlier = world.Sessions().find(address);
    // A resent ticket keeps the session and its epochs, and isn't redeemed again.
    if (earlier != world.Sessions().end() && earlier->second.Ticket == request.AdmissionTicket)
        return;

    // Redeeming comes before the release, so a refused ticket leaves the earlier session and its
    // character untouched.
    const auto principal = tickets.Redeem(request.AdmissionTicket, now);
    if (earlier != world.Sessions().end())
        world.Release(earlier->second);

    const auto release = world.Land().AnnouncedRelease();
    // Overwrites the whole session, including any active player, which is why the release has to
    // come first.
    auto& session = world.Sessions()[address] = {native::Connection(LinkLimits), request.AdmissionTicket, requestId};
    session.Acceptance = {
        .ZoneSessionId = base::Uuid::Random(),
        .TransportEpoch = RandomEpoch(),
        .ReplicationEpoch = RandomEpoch(),
        .Principal = principal,
        .ClientNonce = request.ClientNonce,
        .AuthoritativeTickHz = TicksPerSecond,
        .ContentRevision = release.ContentRevision,
        .ContentChecksum = release.ContentChecksum,
        .WorldRevision = release.WorldRevision,
        .WorldChecksum = release.WorldChecksum,
        .MapPackageVersion = release.MapPackageVersion,
        .MapPackageUrl = release.MapPackageUrl,
        .MapPackageChecksum = release.MapPackageChecksum,
    };
    session.Link.SetEpoch(session.Acceptance.TransportEpoch);
}

Time ZoneService::Update(Time now, Parcels& outgoing) {
    DropSilentSessions(now);
    StepWorld(now);

    auto next = nextTickAt;
    for (auto& [address, session] : world.Sessions()) {
        for (auto& datagram : session.Link.Flush(now))
            outgoing.push_back({std::move(datagram), address});
        next = std::min(next, session.Link.NextDeadline());
    }
    return next;
}

// A delay of up to a second is made up one tick per call: the next tick time stays in the past,
// and Update returns it as already due. After a longer delay, one tick runs now and the rest are
// lost.
void ZoneService::StepWorld(Time now) {
    if (now - nextTickAt > LongestCatchUp)
        nextTickAt = now;
    if (now >= nextTickAt) {
        world.Step();
        nextTickAt += TickLength;
    }
}

void ZoneService::DropSilentSessions(Time now) {
    const auto isSilent = [now](const ZoneSession& session) { return now - session.Link.LastHeardAt() > SilenceLimit; };
    for (auto& [address, session] : world.Sessions()) {
        if (isSilent(session))
            world.Release(session);
    }
    // Erasing destroys the session, so its character must already have been released. Exactly 15
    // seconds of silence is still tolerated.
    std::erase_if(world.Sessions(), [&](const auto& entry) { return isSilent(entry.second); });
}

}  // namespace quarne::sandbox
