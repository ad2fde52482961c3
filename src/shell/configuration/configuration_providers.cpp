/*
 * Copies the parts of the runtime settings that sign-in and the content check need into small
 * structs. The providers keep just a reference to the engine, which must outlive them, and load
 * the settings anew at each call, so a later override shows in the next answer.
 */
#include "shell/configuration/configuration_providers.hpp"

#include "base/text.hpp"
#include "shell/configuration/client_composition_config.hpp"

namespace quarne::shell {

bool ClientConnectionConfiguration::IsValid() const {
    return !base::IsBlank(GatewayHost) && GatewayPort > 0;
}

std::optional<ClientConnectionConfiguration> CompositionClientConfigurationProvider::TryGetConnectionConfiguration() {
    const auto settings = LoadRuntimeSettings(engine);
    if (!settings)
        return std::nullopt;
    const ClientConnectionConfiguration configuration{
        .GatewayHost = settings->GatewayHost,
        .GatewayPort = settings->GatewayPort,
        .GatewayHttpBaseUrl = settings->GatewayHttpBaseUrl,
    };
    // A blank host or a port of 0 gives the same empty answer as missing settings, so the caller
    // cannot tell them apart.
    return configuration.IsValid() ? std::optional(configuration) : std::nullopt;
}

void CompositionClientConfigurationProvider::ApplyConnectionConfiguration() {
    if (const auto settings = LoadRuntimeSettings(engine))
        settings->ApplyConnectionConfiguration();
}

std::optional<ContentUpdateStartupConfiguration>
CompositionContentUpdateConfigurationProvider::TryGetStartupConfiguration() {
    const auto settings = LoadRuntimeSettings(engine);
    if (!settings)
        return std::nullopt;
    // The answer is filled even when the check is switched off, so the caller must look at
    // Enabled.
    return ContentUpdateStartupConfiguration{
        .Enabled = settings->CheckContentUpdatesOnStartup,
        .LocationId = settings->LocationId,
        .ResourcesManifestUrl = settings->ResourcesManifestUrl,
        .MapManifestUrl = settings->MapManifestUrl,
        .RequestTimeoutSeconds = settings->ContentRequestTimeoutSeconds,
    };
}

}  // namespace quarne::shell
