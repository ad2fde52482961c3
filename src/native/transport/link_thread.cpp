#include "native/transport/link_thread.hpp"

namespace quarne::native {
namespace {

/// A look-up cannot be interrupted, so it gets a thread that owns all it touches and that nobody waits for.
std::future<std::optional<SocketAddress>> StartLookUp(const std::string& host, std::uint16_t port,
                                                      const std::shared_ptr<Waiter>& waiter) {
    std::packaged_task task([host, port] { return SocketAddress::TryResolve(host, port); });
    auto result = task.get_future();
    std::thread([lookUp = std::move(task), waiter]() mutable {
        lookUp();
        waiter->Wake();
    }).detach();
    return result;
}

}  // namespace

LinkThread::LinkThread(const NativeConfig& limits) : config(limits), link(limits) {}

LinkThread::LinkThread(const NativeConfig& limits, const std::string& host, std::uint16_t port) : LinkThread(limits) {
    if (const auto address = SocketAddress::TryParse(host, port))
        socket.emplace(UdpSocket::ConnectedTo(*address));
    else
        lookUp = StartLookUp(host, port, waiter);
    hasSocket = socket.has_value();
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

LinkThread::~LinkThread() {
    thread.request_stop();
    Wake();
}

void LinkThread::Run(const std::stop_token& stop) {
    try {
        while (!stop.stop_requested()) {
            FinishLookUp();
            if (socket)
                waiter->Wait(&*socket, Exchange());
            else
                waiter->Wait(nullptr, Never);
        }
        // What the caller queued just before it left, such as a release, gets one chance.
        if (socket)
            Exchange();
    } catch (const std::exception&) {
        // The statistics show it, and the caller's deadlines report it.
        hasSocket = false;
    }
}

void LinkThread::FinishLookUp() {
    if (!lookUp.valid() || lookUp.wait_for(Time()) != std::future_status::ready)
        return;
    if (const auto address = lookUp.get())
        socket.emplace(UdpSocket::ConnectedTo(*address));
    hasSocket = socket.has_value();
}

Time LinkThread::Exchange() {
    for (std::uint32_t count = 0; count < config.RxBurst; ++count) {
        const auto datagram = socket->TryReceive();
        if (!datagram)
            break;
        Link()->Receive(*datagram, Now());
    }
    const auto outgoing = Link()->Flush(Now());
    for (const auto& datagram : outgoing)
        socket->Send(datagram);
    return Link()->NextDeadline();
}

}  // namespace quarne::native
