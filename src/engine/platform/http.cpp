/*
 * Downloads with libcurl in background tasks and resolves addresses with its URL parser. A task
 * borrows a session, runs one Transfer on it and gives it back, so that a later request can reuse
 * the open connections. Within a Transfer, the constructor sets the options, Perform drives the
 * session, OnData passes each piece to Keep, and Finish turns libcurl's code and the HTTP status
 * into the response.
 */
#include "engine/platform/http.hpp"

#include "base/format.hpp"
#include "base/rounding.hpp"

#include <algorithm>
#include <cstdio>
#include <curl/curl.h>
#include <mutex>

namespace quarne::engine {
namespace {

constexpr const char* Schemes = "http,https";
constexpr long MaxRedirects = 8;
constexpr int PollMilliseconds = 1000;

// Makes a C release function part of the deleter's type, so the unique_ptr needs no function
// pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Holds the open connections of the transfers that ran on it.
using Session = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;

// Has to stay where it was constructed, because libcurl holds its address for OnData. The options
// and the progress value are references and must outlive it; in Get the task's lambda owns them.
class Transfer {
public:
    Transfer(const std::string& url, const HttpOptions& wanted, std::atomic<float>& fraction)
        : options(wanted), progress(fraction), easy(curl_easy_init()) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Schemes);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Schemes);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // A status of 400 or above ends the transfer with CURLE_HTTP_RETURNED_ERROR, so an error
        // page is not kept as the body.
        Set(CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for its time-outs, which would not work with transfers
        // on several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // To libcurl 0 means no time limit, so a TimeoutSeconds of 0 is raised to 1 millisecond.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, base::Ceiling<long>(options.TimeoutSeconds * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        Set(CURLOPT_WRITEDATA, this);
        if (!options.CertificateFile.empty())
            Set(CURLOPT_CAINFO, options.CertificateFile.c_str());
    }

    HttpResponse Run(CURLM* session, const std::stop_token& stop) {
        if (!options.File.empty()) {
            // Opened before any traffic, so a path that cannot be written costs no request. The
            // "e" closes the file in programs that are started meanwhile.
            file.reset(std::fopen(options.File.c_str(), "wbe"));
            if (!file)
                return Finish(CURLE_WRITE_ERROR);
        }
        const auto code = Perform(session, stop);
        // The last buffered bytes may reach the disk only in fclose, so its failure counts as a
        // failed write. release() keeps the deleter from closing the file a second time.
        const bool stored = !file || std::fclose(file.release()) == 0;
        return Finish(stored ? code : CURLE_WRITE_ERROR);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    CURLcode Perform(CURLM* session, const std::stop_token& stop) {
        // curl_multi_wakeup may be called from another thread. Without it a stop could go
        // unnoticed for up to a second, until the poll times out.
        const std::stop_callback onStop(stop, [session] { curl_multi_wakeup(session); });
        curl_multi_add_handle(session, easy.get());
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(session, &running) == CURLM_OK && running > 0)
            curl_multi_poll(session, nullptr, 0, PollMilliseconds, nullptr);

        int remaining = 0;
        // No message means that the loop ended before the transfer did, by a stop or an error of
        // the session. The result is copied before the handle is removed, since the message does
        // not survive that.
        const auto* outcome = curl_multi_info_read(session, &remaining);
        const auto code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(session, easy.get());
        return code;
    }

    // Returning anything but `size` makes libcurl end the transfer with CURLE_WRITE_ERROR.
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* transfer) {
        return static_cast<Transfer*>(transfer)->Keep({data, size}) ? size : 0;
    }

    bool Keep(std::string_view piece) {
        // Counted before the check, so that Finish can tell a body that is too large from a failed
        // write. With MaxBytes at 100, pieces of 60 and 50 bytes bring this to 110, and the second
        // piece is refused.
        received += piece.size();
        if (received > options.MaxBytes)
            return false;
        curl_off_t length = 0;
        // libcurl gives -1 for an unknown length, and the progress then stays where it is.
        if (curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            progress = std::min(1.0f, static_cast<float>(received) / static_cast<float>(length));
        if (file)
            return std::fwrite(piece.data(), 1, piece.size(), file.get()) == piece.size();
        body.insert(body.end(), piece.begin(), piece.end());
        return true;
    }

    HttpResponse Finish(CURLcode code) {
        long answered = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &answered);
        const auto status = static_cast<int>(answered);
        // A transfer can succeed for libcurl without bringing the content: 304 / 100 is 3, which
        // falls through to StatusError.
        if (code == CURLE_OK && status / 100 == 2) {
            progress = 1;
            return {HttpResult::Success, status, "", std::move(body)};
        }
        if (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR)
            return {HttpResult::StatusError, status, base::Format("The server answered with status {0}", status)};
        // Comes before the general case, because a refused piece also arrives as
        // CURLE_WRITE_ERROR.
        if (received > options.MaxBytes)
            return {HttpResult::StorageError, status, "The answer is larger than expected"};
        return {code == CURLE_WRITE_ERROR ? HttpResult::StorageError : HttpResult::ConnectionError, status,
                curl_easy_strerror(code)};
    }

    const HttpOptions& options;
    std::atomic<float>& progress;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy;
    std::unique_ptr<std::FILE, Releaser<std::fclose>> file;
    base::Bytes body;
    std::uint64_t received = 0;
};

// Gives "" for a part that the address does not have. The text belongs to the caller of
// curl_url_get and is freed with curl_free.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, Releaser<curl_free>> owned(text);
    return text ? text : "";
}

}  // namespace

/// Lends a session to one transfer at a time.
class HttpClient::Connections {
public:
    Connections() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Connections() {
        // The sessions must be closed before libcurl shuts down, but as a member the list would be
        // destroyed only after this body.
        idle.clear();
        curl_global_cleanup();
    }

    // Takes the session that was returned last. A new one is made only when none is idle, so the
    // pool grows to the largest number of transfers that ran at once.
    Session Borrow() {
        const std::scoped_lock lock(mutex);
        if (idle.empty())
            return Session(curl_multi_init());
        auto session = std::move(idle.back());
        idle.pop_back();
        return session;
    }

    void Return(Session session) {
        const std::scoped_lock lock(mutex);
        idle.push_back(std::move(session));
    }

private:
    std::mutex mutex;
    std::vector<Session> idle;
};

HttpClient::HttpClient(Engine& engine) : tasks(engine.Tasks()), connections(std::make_shared<Connections>()) {}

HttpRequest HttpClient::Get(std::string url, HttpOptions options) {
    HttpRequest request;
    request.task = tasks.Run([pool = connections, address = std::move(url), wanted = std::move(options),
                              progress = request.progress](const std::stop_token& stop) {
        auto session = pool->Borrow();
        // The Transfer is a temporary, so its handle is already gone when the session goes back to
        // the pool.
        auto response = Transfer(address, wanted, *progress).Run(session.get(), stop);
        pool->Return(std::move(session));
        return response;
    });
    return request;
}

std::optional<std::string> TryResolveHttpUrl(const std::string& reference, const std::string& baseUrl) {
    // Setting an address on a handle that already has one resolves it against the old one: path
    // /a/b followed by c gives /a/c. On an empty handle a relative reference fails.
    const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> url(curl_url());
    const auto follow = [&](const std::string& text) {
        // c_str() would end at an embedded zero, and a shortened address would pass as the whole
        // one.
        return text.find('\0') == std::string::npos &&
               curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    };
    if ((!baseUrl.empty() && !follow(baseUrl)) || !follow(reference))
        return std::nullopt;
    const auto scheme = PartOf(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    return PartOf(url.get(), CURLUPART_URL);
}

}  // namespace quarne::engine
