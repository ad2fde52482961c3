#pragma once

#include "base/bytes.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/task.hpp"

namespace quarne::engine {

enum class HttpResult {
    Success,
    ConnectionError,  ///< Also a time-out, an untrusted certificate or a body that was cut short.
    StatusError,      ///< The server answered, but not with the content.
    StorageError      ///< The body is too large or could not be written.
};

struct HttpResponse {
    HttpResult Result = HttpResult::ConnectionError;
    int StatusCode = 0;  ///< 0 when no answer arrived.
    std::string Error;
    base::Bytes Body;

    bool Succeeded() const { return Result == HttpResult::Success; }
};

struct HttpOptions {
    /// For the whole request, in real time.
    double TimeoutSeconds = 60;
    /// When given, the body goes into this file, whose folder must exist, instead of into memory.
    std::filesystem::path File;
    std::uint64_t MaxBytes = std::uint64_t(1) << 30;
    /// Trusted instead of the system's certificates, when given.
    std::filesystem::path CertificateFile;
};

/// A running GET. Dropping it abandons the transfer.
class HttpRequest {
public:
    bool IsDone() const { return task.IsDone(); }
    /// From 0 to 1; 0 for as long as the length is unknown.
    float Progress() const { return *progress; }
    HttpResponse Take() { return task.Take(); }

private:
    friend class HttpClient;

    Task<HttpResponse> task;
    std::shared_ptr<std::atomic<float>> progress = std::make_shared<std::atomic<float>>(0);
};

/// Service: HTTP and HTTPS downloads on the worker pool. Connections are reused, certificates are verified, and no
/// other scheme is fetched, not even after a redirect.
class HttpClient {
public:
    explicit HttpClient(Engine& engine);

    HttpRequest Get(std::string url, HttpOptions options = {});

private:
    class Connections;

    TaskPool& tasks;
    std::shared_ptr<Connections> connections;
};

/// Resolves `reference` against `baseUrl` by the rules of RFC 3986; with an empty base it must be absolute itself.
/// Gives nothing unless the result is a well-formed http or https address.
std::optional<std::string> TryResolveHttpUrl(const std::string& reference, const std::string& baseUrl = "");

}  // namespace quarne::engine
