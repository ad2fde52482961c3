/*
 * Runs the HTTP client against a local HTTPS server and checks downloads, redirects, progress and
 * the kinds of failure. SetUp makes a certificate, then binds a free port and serves from a thread
 * of its own; tests pass the certificate with a request to have the server accepted. Two promises
 * hold back handlers, which lets a test look at a transfer that is stuck or half done. TearDown
 * has to fulfil both before it stops the server.
 */
#include "engine/platform/http.hpp"

#include "support/child_process.hpp"
#include "support/test_engine.hpp"

#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>

namespace quarne::engine {
namespace {

// A wait of zero seconds asks without blocking.
bool IsReady(const std::shared_future<void>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// A loopback HTTPS server with a certificate made for the occasion.
struct HttpTest : testing::Test {
    void SetUp() override {
        // Writing to a connection the client has given up would otherwise end the whole process.
        std::signal(SIGPIPE, SIG_IGN);
        const auto key = engine.Data / "key.pem";
        // Requests go to a numeric address, so the certificate has to name that address and not
        // just a host.
        tests::ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test",
                                     "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate},
                                    engine.Data / "openssl.log");
        ASSERT_EQ(openssl.AwaitExit(), 0) << openssl.Output();

        server.emplace(certificate.c_str(), key.c_str());
        server->Get("/file", [](auto&, auto& response) { response.set_content("content", "text/plain"); });
        server->Get("/moved", [](auto&, auto& response) { response.set_redirect("/file"); });
        server->Get("/local", [](auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
        // Answers nothing until TearDown, so the client's timeout has to end the request.
        server->Get("/stuck", [this](auto&, auto&) { finished.wait(); });
        server->Get("/halves", [this](auto&, auto& response) {
            // The full length of 128 KiB is announced up front. The provider is called again with
            // the offset reached: at 0 it sends the first half at once, at 64 KiB it waits for the
            // test.
            response.set_content_provider(HalfBytes * 2, "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset == HalfBytes)
                                                  secondHalf.wait();
                                              sink.write(std::string(HalfBytes, 'x').data(), HalfBytes);
                                              return true;
                                          });
        });
        // Binding comes before listening, so the port is known before the thread starts.
        address = base::Format("https://127.0.0.1:{0}", server->bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server->listen_after_bind(); });
        // Keeps a test from sending requests before the server takes them.
        ASSERT_TRUE(tests::Eventually([&] { return server->is_running(); }));
    }

    void TearDown() override {
        // Handlers still waiting would keep the server's threads from ending, so they are released
        // before the stop.
        finishing.set_value();
        // A promise can be fulfilled only once; a second set_value throws, and the progress test
        // has already made the first call.
        if (!IsReady(secondHalf))
            sendingSecondHalf.set_value();
        // Empty if SetUp ended early because no certificate could be made.
        if (server)
            server->stop();
    }

    HttpResponse Fetch(const std::string& url, HttpOptions options) {
        // The client is a temporary and gone after this line, so the request has to outlive it.
        auto request = HttpClient(engine).Get(url, std::move(options));
        engine.Tasks().WaitUntilIdle();
        return request.Take();
    }

    tests::TestEngine engine;
    const base::Path certificate = engine.Data / "certificate.pem";
    std::promise<void> finishing;
    std::shared_future<void> finished = finishing.get_future();
    static constexpr std::size_t HalfBytes = 64 * 1024;
    std::promise<void> sendingSecondHalf;
    std::shared_future<void> secondHalf = sendingSecondHalf.get_future();
    // Built late, since its constructor needs the certificate and key files.
    std::optional<httplib::SSLServer> server;
    std::string address;
    // Declared last and so destroyed first: its destructor joins the thread while the server it
    // uses still exists.
    std::jthread listener;
};

}  // namespace

TEST_F(HttpTest, FetchesIntoMemoryOrAFile) {
    // Passes only if the redirect to the file is followed.
    EXPECT_EQ(base::AsText(Fetch(address + "/moved", {.CertificateFile = certificate}).Body), "content");
    EXPECT_TRUE(Fetch(address + "/file", {.File = engine.Data / "copy", .CertificateFile = certificate}).Succeeded());
    EXPECT_EQ(base::ReadText(engine.Data / "copy"), "content");
}

TEST_F(HttpTest, ReportsProgressByTheAnnouncedLength) {
    HttpClient client(engine);
    auto request = client.Get(address + "/halves", {.File = engine.Data / "halves", .CertificateFile = certificate});
    ASSERT_TRUE(tests::Eventually([&] { return request.Progress() >= 0.5f; }));
    // Exact, not merely at least half: the server sends nothing past 64 of 128 KiB until the
    // promise below is fulfilled.
    EXPECT_FLOAT_EQ(request.Progress(), 0.5f);
    EXPECT_FALSE(request.IsDone());

    sendingSecondHalf.set_value();
    engine.Tasks().WaitUntilIdle();
    EXPECT_EQ(request.Progress(), 1);
    EXPECT_TRUE(request.Take().Succeeded());
    EXPECT_EQ(std::filesystem::file_size(engine.Data / "halves"), 2 * HalfBytes);
}

TEST_F(HttpTest, TellsFailuresApart) {
    // The status is the last one received, whatever went wrong afterwards: 0 if no response came,
    // 302 if a redirect led to a file address, 200 if the body could not be kept. The latter
    // happens with a limit of 3 bytes for a body of 7, and with /dev/full, where writes fail for
    // want of space.
    const struct {
        std::string Url;
        HttpOptions Options;
        HttpResult Result;
        int StatusCode;
    } cases[] = {
        {address + "/file", {}, HttpResult::ConnectionError, 0},  // The certificate is not trusted.
        {address + "/missing", {.CertificateFile = certificate}, HttpResult::StatusError, 404},
        {address + "/local", {.CertificateFile = certificate}, HttpResult::ConnectionError, 302},
        {"file:///etc/hostname", {}, HttpResult::ConnectionError, 0},
        {address + "/stuck", {.TimeoutSeconds = 0.1, .CertificateFile = certificate}, HttpResult::ConnectionError, 0},
        {address + "/file", {.MaxBytes = 3, .CertificateFile = certificate}, HttpResult::StorageError, 200},
        {address + "/file", {.File = "/dev/full", .CertificateFile = certificate}, HttpResult::StorageError, 200},
    };
    for (const auto& [url, options, result, statusCode] : cases) {
        const auto response = Fetch(url, options);
        EXPECT_EQ(response.Result, result) << url;
        EXPECT_EQ(response.StatusCode, statusCode) << url;
        EXPECT_FALSE(response.Error.empty()) << url;
    }
}

TEST(HttpUrl, ResolvesOnlyToHttpAddresses) {
    const std::string manifest = "https://host/a/b/manifest.json?v=1";
    // The manifest's name and query are dropped, then one folder: /a/b/ becomes /a/.
    EXPECT_EQ(TryResolveHttpUrl("../c/file.bin", manifest), "https://host/a/c/file.bin");
    EXPECT_EQ(TryResolveHttpUrl("http://other/x", manifest), "http://other/x");
    EXPECT_FALSE(TryResolveHttpUrl("file:///etc/hostname", manifest));
    // Without a base, a relative address cannot be resolved.
    EXPECT_FALSE(TryResolveHttpUrl("host/relative"));
}

}  // namespace quarne::engine
