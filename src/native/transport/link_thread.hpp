#pragma once

#include "native/transport/client_link.hpp"
#include "native/transport/udp_socket.hpp"

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace quarne::native {

/// A `ClientLink` with a socket and a thread of its own, so that a stalled frame costs neither round-trip time nor
/// the connection.
class LinkThread {
public:
    /// The link, to oneself for as long as this lives. The thread holds it only while it makes no system call.
    struct Locked {
        std::unique_lock<std::mutex> Lock;
        ClientLink& Link;

        ClientLink* operator->() const { return &Link; }
    };

    /// Without a socket or a thread.
    explicit LinkThread(const NativeConfig& limits);
    /// Returns at once; a host name is looked up meanwhile. Raises `IoError`.
    LinkThread(const NativeConfig& limits, const std::string& host, std::uint16_t port);
    ~LinkThread();

    Locked Link() { return {std::unique_lock(mutex), link}; }
    /// Tells the thread that the link has new work.
    void Wake() const { waiter->Wake(); }
    bool HasSocket() const { return hasSocket; }

private:
    void Run(const std::stop_token& stop);
    void FinishLookUp();
    Time Exchange();

    NativeConfig config;
    std::mutex mutex;
    ClientLink link;
    std::shared_ptr<Waiter> waiter = std::make_shared<Waiter>();
    std::future<std::optional<SocketAddress>> lookUp;
    std::optional<UdpSocket> socket;
    std::atomic<bool> hasSocket = false;
    std::jthread thread;
};

}  // namespace quarne::native
