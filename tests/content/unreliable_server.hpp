#pragma once

#include "support/temporary_folder.hpp"

#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <map>
#include <mutex>

namespace quarne::tests {

/// `Dies` sends half the body and then nothing more: the connection breaks off once the server stops.
enum class Mishap { None, NotFound, Unavailable, Stall, CutShort, WrongBytes, Dies };

/// Serves its folder on the loopback interface, remembers what it was asked for, and misbehaves on demand.
class UnreliableServer {
public:
    UnreliableServer() {
        server.Get("/(.*)", [this](const auto& request, auto& response) { Answer(request.matches[1], response); });
        server.set_keep_alive_max_count(1);
        // So that another server can take the port over once this one has stopped.
        server.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~UnreliableServer() { Stop(); }

    /// Goes away as a server that crashes does: what it was sending breaks off and its port answers no more. Its
    /// folder stays.
    void Stop() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        released.notify_all();
        server.stop();
        if (listener.joinable())
            listener.join();
    }

    int Port() const { return port; }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + "/" + path; }

    /// The next requests for the path meet these mishaps, one each.
    void Spoil(const std::string& path, std::deque<Mishap> mishaps) {
        const std::scoped_lock lock(mutex);
        planned[path] = std::move(mishaps);
    }

    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(mutex);
        return std::exchange(requests, {});
    }

    TemporaryFolder Folder;

private:
    void Answer(const std::string& path, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(path);
        auto mishap = base::FileExists(Folder / path) ? Mishap::None : Mishap::NotFound;
        if (auto& mishaps = planned[path]; !mishaps.empty()) {
            mishap = mishaps.front();
            mishaps.pop_front();
        }
        if (mishap == Mishap::Stall)
            released.wait(lock, [this] { return stopping; });
        if (mishap == Mishap::NotFound || mishap == Mishap::Unavailable) {
            response.status = mishap == Mishap::NotFound ? 404 : 503;
            return;
        }

        std::string body(base::AsText(base::ReadBytes(Folder / path)));
        if (mishap == Mishap::WrongBytes)
            body.front() ^= 1;
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [=, this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          if (mishap == Mishap::Dies && offset > 0) {
                                              std::unique_lock waiting(mutex);
                                              released.wait(waiting, [this] { return stopping; });
                                              return false;
                                          }
                                          const bool halved = mishap == Mishap::CutShort || mishap == Mishap::Dies;
                                          sink.write(body.data() + offset, halved ? length / 2 : length);
                                          return mishap != Mishap::CutShort;
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, std::deque<Mishap>> planned;
    std::vector<std::string> requests;
};

}  // namespace quarne::tests
