#pragma once

#include "engine/scene/engine.hpp"
#include "engine/scene/task.hpp"

namespace quarne::engine {

/// Service: secrets in the desktop's secret service, kept apart for each data folder.
///
/// The secret service may ask the user to unlock it, so every call runs in the background, in the order of the calls.
/// Without a secret service there is one warning and nothing is remembered; a secret never goes to a file.
class CredentialStore {
public:
    explicit CredentialStore(Engine& engine);

    void Store(std::string name, std::string secret);
    void Erase(std::string name);
    /// Yields "" when nothing is stored.
    Task<std::string> Load(std::string name);

private:
    class Vault;

    void Write(std::string name, std::optional<std::string> secret);

    TaskPool& tasks;
    std::shared_ptr<Vault> vault;
    std::vector<Task<void>> writing;
};

}  // namespace quarne::engine
