#include "engine/platform/credential_store.hpp"

#include "support/secret_service.hpp"
#include "support/test_engine.hpp"

#include <csignal>
#include <gtest/gtest.h>

namespace quarne::engine {
namespace {

/// Asks through a store of its own, as the next run of the program would.
std::string LoadAfresh(tests::TestEngine& engine) {
    engine.Tasks().WaitUntilIdle();
    auto task = CredentialStore(engine).Load("password");
    engine.Tasks().WaitUntilIdle();
    return task.Take();
}

}  // namespace

// A process connects to its session bus once, so each case needs a process of its own, as under ctest.
TEST(CredentialStore, RemembersInARealSecretServiceAndNowhereOnDisk) {
    const tests::SecretService service;
    setenv("DBUS_SESSION_BUS_ADDRESS", service.BusAddress().c_str(), 1);
    std::signal(SIGTERM, SIG_IGN);  // The bus library raises it when its bus goes away.
    tests::TestEngine engine;
    auto& store = engine.Service<CredentialStore>();

    store.Store("password", "old");
    store.Store("password", "тайна");
    EXPECT_EQ(LoadAfresh(engine), "тайна");
    EXPECT_TRUE(std::filesystem::is_empty(engine.Data.Path()));

    store.Erase("password");
    EXPECT_EQ(LoadAfresh(engine), "");
    EXPECT_TRUE(engine.Log.Warnings().empty());
}

TEST(CredentialStore, WarnsOnceWithoutASecretService) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    tests::TestEngine engine;
    auto& store = engine.Service<CredentialStore>();
    store.Store("password", "тайна");
    engine.Tasks().WaitUntilIdle();
    auto loading = store.Load("password");
    engine.Tasks().WaitUntilIdle();

    EXPECT_EQ(loading.Take(), "");
    EXPECT_EQ(engine.Log.Warnings().size(), 1u);
    EXPECT_FALSE(engine.Log.Contains("тайна"));
}

}  // namespace quarne::engine
