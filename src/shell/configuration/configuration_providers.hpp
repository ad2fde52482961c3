#pragma once

#include <optional>
#include <string>

namespace quarne::engine {
class Engine;
}

namespace quarne::shell {

struct ClientConnectionConfiguration {
    std::string GatewayHost;
    int GatewayPort = 0;
    std::string GatewayHttpBaseUrl;

    /// The host is not blank and the port is positive.
    bool IsValid() const;
    bool operator==(const ClientConnectionConfiguration&) const = default;
};

struct ContentUpdateStartupConfiguration {
    bool Enabled = false;
    std::string LocationId;
    std::string ResourcesManifestUrl;
    std::string MapManifestUrl;
    int RequestTimeoutSeconds = 0;

    bool operator==(const ContentUpdateStartupConfiguration&) const = default;
};

/// Tells the sign-in screen where to connect.
class IClientConfigurationProvider {
public:
    virtual ~IClientConfigurationProvider() = default;

    /// Empty when the settings are missing or not valid.
    virtual std::optional<ClientConnectionConfiguration> TryGetConnectionConfiguration() = 0;
    virtual void ApplyConnectionConfiguration() = 0;
};

/// Tells the start-up content check what to fetch.
class IContentUpdateConfigurationProvider {
public:
    virtual ~IContentUpdateConfigurationProvider() = default;

    /// Empty when the settings are missing.
    virtual std::optional<ContentUpdateStartupConfiguration> TryGetStartupConfiguration() = 0;
};

class CompositionClientConfigurationProvider final : public IClientConfigurationProvider {
public:
    explicit CompositionClientConfigurationProvider(engine::Engine& owner) : engine(owner) {}

    std::optional<ClientConnectionConfiguration> TryGetConnectionConfiguration() override;
    void ApplyConnectionConfiguration() override;

private:
    engine::Engine& engine;
};

class CompositionContentUpdateConfigurationProvider final : public IContentUpdateConfigurationProvider {
public:
    explicit CompositionContentUpdateConfigurationProvider(engine::Engine& owner) : engine(owner) {}

    std::optional<ContentUpdateStartupConfiguration> TryGetStartupConfiguration() override;

private:
    engine::Engine& engine;
};

}  // namespace quarne::shell
