/*
 * Lays one JSON file over the runtime settings in force and installs the result as their override.
 * Names are checked before the values are read, and values afterwards. The override is the last
 * step, so a file that raises leaves the engine's settings as they were.
 */
#include "shell/configuration/configuration_file.hpp"

#include "base/errors.hpp"
#include "base/files.hpp"
#include "base/format.hpp"
#include "shell/configuration/client_composition_config.hpp"

namespace quarne::shell {
namespace {

/// A misspelt name would otherwise leave the client talking to the wrong server without a word.
void RefuseUnknownNames(const base::Json& document) {
    // Writing out default settings yields the names listed in Describe, so a setting added there
    // is accepted here as well. Source is not listed, so a file cannot set it.
    const auto known = base::JsonWriter::Write(ClientRuntimeSettings());
    const auto* members = document.As<base::Json::Object>();
    if (!members)
        throw base::InvalidData("It must hold one JSON object.");
    for (const auto& member : *members) {
        if (!known.Find(member.Name))
            throw base::InvalidData(base::Format("There is no setting called '{0}'.", member.Name));
    }
}

void RefuseImpossibleValues(const ClientRuntimeSettings& settings) {
    const struct {
        std::string_view Name;
        int Value;
        int Lowest;
        // A row that gives no highest value is bounded from below only. For gatewayPort, 0 is
        // refused as below 1 and 65536 as above 65535.
        int Highest = std::numeric_limits<int>::max();
    } limits[] = {
        {"gatewayPort", settings.GatewayPort, 1, std::numeric_limits<std::uint16_t>::max()},
        {"terrainHeightmapResolution", settings.TerrainHeightmapResolution, 33},
        {"terrainAlphamapResolution", settings.TerrainAlphamapResolution, 16},
        {"contentRequestTimeoutSeconds", settings.ContentRequestTimeoutSeconds, 1},
        {"characterRequestTimeoutSeconds", settings.CharacterRequestTimeoutSeconds, 1},
    };
    for (const auto& limit : limits) {
        if (limit.Value < limit.Lowest)
            throw base::InvalidData(base::Format("'{0}' must be at least {1}.", limit.Name, limit.Lowest));
        if (limit.Value > limit.Highest)
            throw base::InvalidData(base::Format("'{0}' must be at most {1}.", limit.Name, limit.Highest));
    }
}

}  // namespace

void ApplyConfigurationFile(engine::Engine& engine, const std::filesystem::path& file) {
    const auto builtIn = LoadRuntimeSettings(engine);
    // Reading changes this copy and not the shared asset. If an earlier override is in force, the
    // copy starts from that one, so a second file builds on the first.
    auto settings = builtIn ? *builtIn : ClientRuntimeSettings();
    try {
        const auto document = base::Json::Parse(base::ReadText(file));
        RefuseUnknownNames(document);
        base::JsonReader<>(document).Read(document, settings, "");
        // This tests the merged values, so it also covers those that the file left out.
        RefuseImpossibleValues(settings);
    } catch (const base::Error& error) {
        throw base::InvalidData(
            base::Format("The configuration file '{0}' cannot be used: {1}", file.string(), error.what()));
    }
    // The source must be set before the next call, which logs it.
    settings.Source = file.string();
    settings.ApplyConnectionConfiguration();
    OverrideRuntimeSettings(engine, std::move(settings));
}

}  // namespace quarne::shell
