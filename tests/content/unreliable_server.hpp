#pragma once

#include "support/temporary_folder.hpp"

#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <map>
#include <mutex>

namespace quarne::tests {

enum class Mishap { None, NotFound, Unavailable, Stall, CutShort, WrongBytes };

/// Serves its folder on the loopback interface, remembers what it was asked for, and misbehaves on demand.
class UnreliableServer {
public:
    UnreliableServer() {
        server.Get("/(.*)", [this](const auto& request, auto& response) { Answer(request.matches[1], response); });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~UnreliableServer() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        released.notify_all();
        server.stop();
        listener.join();
    }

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
                                      [=](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                          sink.write(body.data(), mishap == Mishap::CutShort ? length / 2 : length);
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
