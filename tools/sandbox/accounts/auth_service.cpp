/*
 * Answers pings, registrations and logins that arrive as single datagrams. A request is decided
 * once and its answer is kept under sender, request id and digest, so a repeat receives the same
 * bytes instead of registering or signing in again. Deciding turns a refusal into a rejection
 * datagram, which is remembered like a success. The periodic update drops answers that have not
 * been asked for lately.
 */
#include "sandbox/accounts/auth_service.hpp"

#include "base/sha256.hpp"
#include "protocol/records.hpp"
#include "sandbox/refusal.hpp"

namespace quarne::sandbox {
namespace {

using protocol::MessageKind;
using protocol::PayloadCodec::Decode;

/// Longer than a client goes on repeating.
constexpr std::chrono::seconds AnswerLife{15};
constexpr std::uint64_t SessionLifeSeconds = 24 * 60 * 60;

}  // namespace

void AuthService::Receive(const FaultyLink::Parcel& parcel, Time now, Parcels& outgoing) {
    const auto request = protocol::DatagramCodec::DecodeHeader(parcel.Datagram);
    const auto kind = request.Header.Kind;
    if (kind == MessageKind::Ping)
        outgoing.push_back({LooseAnswer(MessageKind::Pong, PongFor(request.Payload), request.Header), parcel.Peer});
    if (kind != MessageKind::AuthLogin && kind != MessageKind::AuthRegister)
        return;

    // The digest separates different requests that share a sender and an id, and keeps the payload
    // with its password out of the key.
    const auto digest = base::Format("{0} {1}", kind, base::Sha256::Of(request.Payload));
    // Creates an empty answer for a new key; the empty datagram below marks it as undecided.
    auto& answer = answers[{parcel.Peer, request.Header.RequestId, digest}];
    // Once the ticket is spent, the same request can only come from a new client that was given the same port.
    const bool spent = !answer.Ticket.empty() && !tickets.IsOutstanding(answer.Ticket);
    if (answer.Datagram.empty() || spent)
        answer = Decide(request, now);
    // Each repeat extends the life, so an answer goes only after 15 seconds without one.
    answer.ForgetAt = now + AnswerLife;
    outgoing.push_back({answer.Datagram, parcel.Peer});
}

AuthService::Answer AuthService::Decide(const protocol::DecodedDatagram& request, Time now) {
    Answer answer;
    const auto refusal = RefusalOf([&] {
        if (request.Header.Kind == MessageKind::AuthLogin) {
            answer = Grant(request, now);
            return;
        }
        const auto registration = Decode<protocol::AuthRegisterRequest>(request.Payload);
        // Blocks until saving the account has been tried, so the confirmation is not sent ahead of
        // the disk.
        const protocol::AuthRegistered registered{accounts.Register(registration.AccountName, registration.Password)};
        answer.Datagram = LooseAnswer(MessageKind::AuthRegistered, registered, request.Header);
    });
    if (refusal)
        answer.Datagram = LooseAnswer(MessageKind::AuthRejected, protocol::Rejected{*refusal}, request.Header);
    return answer;
}

AuthService::Answer AuthService::Grant(const protocol::DecodedDatagram& request, Time now) {
    const auto login = Decode<protocol::AuthLoginRequest>(request.Payload);
    // Raises a refusal for wrong credentials before a ticket is issued.
    const protocol::VerifiedAuthPrincipal principal{.AccountId =
                                                        accounts.Authenticate(login.AccountName, login.Password),
                                                    .SessionId = base::Uuid::Random(),
                                                    .AuthEpoch = 1,
                                                    .ExpiresAtUnix = UnixSeconds() + SessionLifeSeconds};
    const protocol::AuthGranted granted{tickets.Issue(principal, now), principal, zone, RandomToken(),
                                        principal.ExpiresAtUnix};
    // The ticket is kept beside the datagram so that a later repeat can be checked against the
    // ticket office. Registrations and rejections leave it empty and thus never count as spent.
    return {LooseAnswer(MessageKind::AuthGranted, granted, request.Header), granted.AdmissionTicket};
}

Time AuthService::Update(Time now, Parcels&) {
    std::erase_if(answers, [now](const auto& entry) { return entry.second.ForgetAt <= now; });
    // No remaining answer was extended later than now, so by this time each has run out unless it
    // is repeated.
    return answers.empty() ? native::Never : now + AnswerLife;
}

}  // namespace quarne::sandbox
