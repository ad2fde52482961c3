/*
 * Reads runtime settings from a JSON asset and writes the addresses in force to the log.
 */
#include "shell/configuration/client_runtime_settings.hpp"

#include "base/log.hpp"
#include "engine/assets/assets.hpp"

#include <sys/utsname.h>

namespace quarne::shell {
namespace {

std::string PlatformName() {
    utsname system{};
    // On success this is the name of the operating system's kernel, such as "Linux".
    return uname(&system) == 0 ? system.sysname : "Unknown";
}

}  // namespace

engine::Asset<ClientRuntimeSettings> ClientRuntimeSettings::Load(const engine::AssetFile& file) {
    auto settings = std::make_shared<ClientRuntimeSettings>(file.ReadJson<ClientRuntimeSettings>());
    // Source is not among the described fields, so settings read here are logged under its default
    // text, whatever the JSON holds.
    settings->ApplyConnectionConfiguration();
    return settings;
}

void ClientRuntimeSettings::LogActiveConfiguration(std::string_view source) const {
    base::LogInfo("[CONFIG] Source: {0}\n"
                  "[CONFIG] Platform: {1}\n"
                  "[CONFIG] Auth ZELT/UDP: {2}:{3}\n"
                  "[CONFIG] Gateway HTTP: {4}\n"
                  "[CONFIG] Geodata: {5}",
                  source, PlatformName(), GatewayHost, GatewayPort, GatewayHttpBaseUrl, GeoBaseUrl);
}

}  // namespace quarne::shell
