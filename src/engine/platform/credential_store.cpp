/*
 * Stores, erases and looks up secrets through libsecret, with the slow calls made in background
 * tasks. A write is put into an in-memory queue at once and a task then carries it out; a lookup
 * checks that queue before it asks the service. The tasks share ownership of the vault, so it
 * lives on while one of them still runs.
 */
#include "engine/platform/credential_store.hpp"

#include "base/log.hpp"

#include <libsecret/secret.h>
#include <map>
#include <mutex>

namespace quarne::engine {
namespace {

const SecretSchema Schema = {
    .name = "org.quarne.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

}  // namespace

// Two mutexes divide the work: serviceMutex lets one task at a time talk to the service, and
// queueMutex guards only the map. Queue takes just the second, so a caller does not wait for a
// service that is asking the user to unlock it. Where both are needed, serviceMutex is locked
// first.
class CredentialStore::Vault {
public:
    explicit Vault(std::string profileName) : profile(std::move(profileName)) {}

    /// No secret means erasing.
    void Queue(const std::string& name, std::optional<std::string> secret) {
        const std::scoped_lock lock(queueMutex);
        // A newer write replaces one still waiting under the same name. After storing "a" and then
        // "b" before a task runs, only "b" reaches the service, and the second task finds the
        // queue empty.
        queued[name] = std::move(secret);
    }

    void WriteQueued(const std::stop_token& stop) {
        const std::scoped_lock lock(serviceMutex);
        // The queue is emptied while serviceMutex is held. Otherwise a Read could slip in between
        // and find the secret neither in the queue nor in the service.
        for (const auto& [name, secret] : TakeQueued()) {
            Call(stop, [&](GCancellable* cancel, GError** error) {
                if (secret)
                    secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Quarne", secret->c_str(), cancel,
                                               error, "profile", profile.c_str(), "name", name.c_str(), nullptr);
                else
                    secret_password_clear_sync(&Schema, cancel, error, "profile", profile.c_str(), "name", name.c_str(),
                                               nullptr);
            });
        }
    }

    std::string Read(const std::string& name, const std::stop_token& stop) {
        const std::scoped_lock lock(serviceMutex);
        // A queued erasure holds no value and reads as "", just like a secret that was never
        // stored.
        if (const std::scoped_lock queueLock(queueMutex); queued.contains(name))
            return queued[name].value_or("");

        std::string secret;
        Call(stop, [&](GCancellable* cancel, GError** error) {
            char* found = secret_password_lookup_sync(&Schema, cancel, error, "profile", profile.c_str(), "name",
                                                      name.c_str(), nullptr);
            secret = found ? found : "";
            secret_password_free(found);
        });
        return secret;
    }

private:
    using Writes = std::map<std::string, std::optional<std::string>>;

    Writes TakeQueued() {
        const std::scoped_lock lock(queueMutex);
        return std::exchange(queued, {});
    }

    // Both callers hold serviceMutex, which also protects `warned`.
    void Call(const std::stop_token& stop, const std::function<void(GCancellable*, GError**)>& operation) {
        const std::unique_ptr<GCancellable, void (*)(void*)> cancel(g_cancellable_new(), g_object_unref);
        // Declared after `cancel` and therefore destroyed first, so the callback cannot touch a
        // released object. If the stop came earlier, the callback runs right here and the
        // operation starts out cancelled.
        const std::stop_callback onStop(stop, [&] { g_cancellable_cancel(cancel.get()); });
        GError* error = nullptr;
        operation(cancel.get(), &error);
        // An error after a stop request is not reported, and it does not use up the single warning
        // either.
        if (error && !stop.stop_requested() && !std::exchange(warned, true))
            base::LogWarning("No secret service can be used, so passwords are not remembered: {0}", error->message);
        g_clear_error(&error);
    }

    const std::string profile;
    std::mutex queueMutex;
    Writes queued;
    std::mutex serviceMutex;
    bool warned = false;
};

// The absolute path serves as the profile, so the same relative folder name under two working
// directories gives two separate sets of secrets.
CredentialStore::CredentialStore(Engine& engine)
    : tasks(engine.Tasks()), vault(std::make_shared<Vault>(std::filesystem::absolute(engine.DataFolder()).string())) {}

void CredentialStore::Store(std::string name, std::string secret) {
    Write(std::move(name), std::move(secret));
}

void CredentialStore::Erase(std::string name) {
    Write(std::move(name), std::nullopt);
}

Task<std::string> CredentialStore::Load(std::string name) {
    return tasks.Run(
        [shared = vault, wanted = std::move(name)](const std::stop_token& stop) { return shared->Read(wanted, stop); });
}

void CredentialStore::Write(std::string name, std::optional<std::string> secret) {
    // Queued before the task is started, so a Load called after this finds the new value even if
    // its own task runs first.
    vault->Queue(name, std::move(secret));
    // Finished tasks are dropped with each write, which keeps the list from growing without end.
    std::erase_if(writing, [](const Task<void>& task) { return task.IsDone(); });
    writing.push_back(tasks.Run([shared = vault](const std::stop_token& stop) { shared->WriteQueued(stop); }));
}

}  // namespace quarne::engine
