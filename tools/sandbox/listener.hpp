#pragma once

#include "native/transport/message.hpp"
#include "protocol/records/zone.hpp"
#include "sandbox/faulty_link.hpp"

#include <mutex>
#include <thread>

namespace quarne::sandbox {

inline constexpr std::string_view LoopbackHost = "127.0.0.1";

/// A server without its socket and its clock.
class Service {
public:
    using Parcels = std::vector<FaultyLink::Parcel>;

    virtual ~Service() = default;

    /// A datagram that makes this raise is ignored.
    virtual void Receive(const FaultyLink::Parcel& parcel, Time now, Parcels& outgoing) = 0;
    /// Does what is due, and says when to be called again at the latest.
    virtual Time Update(Time now, Parcels& outgoing) = 0;
};

/// An answer outside any connection: not numbered, and sent again only if the request is.
template <class Record>
base::Bytes LooseAnswer(protocol::MessageKind kind, const Record& record, const protocol::DatagramHeader& request) {
    return protocol::DatagramCodec::EncodeWithTransport(kind, {.Channel = request.Transport.Channel}, request.RequestId,
                                                        protocol::PayloadCodec::Encode(record));
}

inline protocol::Pong PongFor(base::ByteSpan ping) {
    return {protocol::PayloadCodec::Decode<protocol::Ping>(ping).Nonce, protocol::ProtocolVersion};
}

/// Runs a service on a UDP port of the loopback address, behind a faulty link, on a thread of its own.
class Listener {
public:
    /// Port 0 picks a free one. Raises `IoError`.
    Listener(Service& served, std::uint16_t port, const LinkFaults& faults);
    ~Listener();

    std::uint16_t Port() const { return socket.LocalPort(); }
    void SetFaults(const LinkFaults& faults);
    /// Holds the thread still, so that another may touch the service.
    [[nodiscard]] std::unique_lock<std::mutex> Pause() { return std::unique_lock(mutex); }

private:
    Time Serve();

    Service& service;
    native::UdpSocket socket;
    native::Waiter waiter;
    std::mutex mutex;
    FaultyLink inbound;
    FaultyLink outbound;
    std::jthread thread;
};

}  // namespace quarne::sandbox
