#pragma once

#include "base/files.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace quarne::sandbox {

/// Serves the files of a folder over HTTP on the loopback interface for as long as it lives.
class FileServer {
public:
    /// Port 0 picks a free one. Raises `IoError` when the folder is missing or the port is taken.
    FileServer(const base::Path& folder, std::uint16_t wantedPort);
    ~FileServer();

    std::uint16_t Port() const { return port; }
    /// The address of the folder, without a closing slash.
    std::string BaseUrl() const;

private:
    std::unique_ptr<httplib::Server> server;
    std::uint16_t port = 0;
    std::thread listener;
};

}  // namespace quarne::sandbox
