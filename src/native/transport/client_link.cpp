/*
 * Joins the connection to the client's requests. Queue remembers what was asked and has it
 * repeated, Receive lets through only frames and answers that match a request, and Take hands them
 * to the caller in order of arrival. Flush brings liveness and repeats up to date before it
 * collects the datagrams.
 */
#include "native/transport/client_link.hpp"

#include "protocol/records/zone.hpp"

namespace quarne::native {

bool ClientLink::Queue(const Message& message, Time now) {
    if (!connection.Queue(message))
        return false;
    // Noted only once the connection has taken the message, so a refused one doesn't displace the
    // request that is still running.
    NoteRequest(message);
    repeater.Watch(message, now);
    return true;
}

void ClientLink::NoteRequest(const Message& message) {
    if (message.Kind == MessageKind::AuthLogin || message.Kind == MessageKind::AuthRegister ||
        message.Kind == MessageKind::AuthRefresh) {
        authRequestId = message.RequestId;
    } else if (message.Kind == MessageKind::ZoneConnect) {
        // Replaces the whole request, so a nonce from an earlier attempt cannot linger when this
        // payload can't be read.
        zoneRequest = {message.RequestId};
        if (const auto request = TryDecode<protocol::ZoneConnectRequest>(message.Payload))
            zoneRequest->Nonce = request->ClientNonce;
    }
}

void ClientLink::Receive(base::ByteSpan datagram, Time now) {
    // Room is judged once per datagram. One that fills a gap may release several messages, so the
    // inbox can end up above its capacity.
    for (auto& arrival : connection.Receive(datagram, now, inbox.size() < inboxCapacity)) {
        if (Accept(arrival, now)) {
            inbox.push_back(std::move(arrival));
            ++accepted;
        } else {
            ++refused;
        }
    }
}

bool ClientLink::Accept(const Arrival& arrival, Time now) {
    const auto requestId = arrival.Header.RequestId;
    // A verdict on a sign-in counts only as the answer to the running one's request.
    switch (arrival.Header.Kind) {
    case MessageKind::ReplicationFrame: return true;  // Its request id names a batch.
    case MessageKind::ZoneConnect: return false;      // The one kind that passes the connection without its epoch.
    case MessageKind::AuthGranted:
    case MessageKind::AuthRejected: return requestId == authRequestId && repeater.TakeAnswer(requestId);
    case MessageKind::ZoneAccepted:
    case MessageKind::ZoneRejected:
        // The nonce is checked before the repeater is told of an answer, so a verdict on another
        // attempt leaves the request running.
        if (!zoneRequest || requestId != zoneRequest->RequestId || !AcceptZoneVerdict(arrival, now))
            return false;
        zoneRequest.reset();
        return repeater.TakeAnswer(requestId);
    default: return repeater.TakeAnswer(requestId);
    }
}

bool ClientLink::AcceptZoneVerdict(const Arrival& arrival, Time now) {
    if (arrival.Header.Kind == MessageKind::ZoneRejected)
        return true;
    const auto zone = TryDecode<protocol::ZoneAccepted>(arrival.Payload());
    if (!zone)
        return true;  // The caller can say what is wrong with it.
    // Without a nonce of our own, the zone's is compared with itself and passes.
    if (zone->ClientNonce != zoneRequest->Nonce.value_or(zone->ClientNonce))
        return false;
    connection.SetEpoch(zone->TransportEpoch);
    liveness.Start(zone->ZoneSessionId, now);
    return true;
}

std::vector<base::Bytes> ClientLink::Flush(Time now) {
    liveness.Update(connection, now);
    // Repeats go straight to the connection, so they are not noted or watched a second time.
    for (auto& repeat : repeater.TakeDue(now))
        connection.Queue(std::move(repeat));
    return connection.Flush(now);
}

Time ClientLink::NextDeadline() const {
    return std::min({connection.NextDeadline(), repeater.NextDeadline(), liveness.NextDeadline(connection)});
}

// Needs a waiting arrival; NextSize returns 0 when there is none.
Arrival ClientLink::Take() {
    auto arrival = std::move(inbox.front());
    inbox.pop_front();
    return arrival;
}

NativeStats ClientLink::Statistics() const {
    auto stats = connection.Statistics();
    stats.RxEnqueued = accepted;
    // Adds to the datagrams that the connection itself has rejected.
    stats.RxRejected += refused;
    stats.RxQueueDepth = Gauge(inbox.size());
    return stats;
}

}  // namespace quarne::native
