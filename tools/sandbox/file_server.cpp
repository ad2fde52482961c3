#include "sandbox/file_server.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"

#include <httplib.h>

namespace quarne::sandbox {
namespace {

constexpr const char* Loopback = "127.0.0.1";

/// The library's default would also let two servers share one port.
void AllowQuickRestart(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

FileServer::FileServer(const base::Path& folder, std::uint16_t wantedPort)
    : server(std::make_unique<httplib::Server>()) {
    if (!server->set_mount_point("/", folder))
        throw base::IoError(base::Format("There is no folder '{0}' to serve.", folder.string()));
    server->set_socket_options(AllowQuickRestart);
    server->set_tcp_nodelay(true);
    // Stopping waits for idle connections to time out.
    server->set_keep_alive_timeout(1);

    const int bound = wantedPort == 0 ? server->bind_to_any_port(Loopback)
                                      : (server->bind_to_port(Loopback, wantedPort) ? wantedPort : -1);
    if (bound < 0)
        throw base::IoError(base::Format("Could not listen on TCP port {0}.", wantedPort));
    port = static_cast<std::uint16_t>(bound);

    listener = std::thread([this] { server->listen_after_bind(); });
    // A server that does not run yet would miss the order to stop.
    while (!server->is_running())
        std::this_thread::yield();
}

FileServer::~FileServer() {
    server->stop();
    listener.join();
}

std::string FileServer::BaseUrl() const {
    return base::Format("http://{0}:{1}", Loopback, port);
}

}  // namespace quarne::sandbox
