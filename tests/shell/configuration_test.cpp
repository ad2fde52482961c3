/*
 * Checks how client settings come together: a config.json written into the engine's data folder is
 * applied over the built-in values, and two providers are then asked for the connection and the
 * content update settings. The fixture writes and applies a document in one step, so a test reads
 * the outcome back through the providers or the engine's log. The last test starts from an empty
 * asset folder instead and adds the composition documents step by step, to find out which of them
 * each call needs.
 */
#include "shell/configuration/client_composition_config.hpp"
#include "shell/configuration/configuration_file.hpp"
#include "shell/configuration/configuration_providers.hpp"
#include "support/error_of.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::shell {
namespace {

using testing::HasSubstr;

struct Configuration : testing::Test {
    void Apply(std::string_view document) {
        base::WriteAtomically(Engine.Data / "config.json", document);
        ApplyConfigurationFile(Engine, Engine.Data / "config.json");
    }

    tests::TestEngine Engine;
    CompositionClientConfigurationProvider Connection{Engine};
    CompositionContentUpdateConfigurationProvider Updates{Engine};
    // The connection in force before a file is applied. Getting it back after an attempt proves
    // that the attempt changed nothing.
    const ClientConnectionConfiguration Sandbox{"127.0.0.1", 7001, "http://127.0.0.1:7080"};
};

TEST_F(Configuration, AFileOverridesOnlyWhatItNames) {
    EXPECT_EQ(Connection.TryGetConnectionConfiguration(), Sandbox);

    // The port is not named here, so 7001 stays and the log shows play.example:7001.
    Apply(R"({"gatewayHost": "play.example", "checkContentUpdatesOnStartup": false})");
    EXPECT_TRUE(Engine.Log.Contains("[CONFIG] Auth ZELT/UDP: play.example:7001"));
    Engine.Log.Clear();
    // Unreferenced assets are let go of here, so the values read below must outlast an unloading
    // of the settings.
    Engine.Service<engine::Assets>().SweepUnreferenced();

    EXPECT_EQ(Connection.TryGetConnectionConfiguration()->GatewayHost, "play.example");
    EXPECT_FALSE(Updates.TryGetStartupConfiguration()->Enabled);
    EXPECT_EQ(LoadRuntimeSettings(Engine)->SurfaceRegistry, "Quarne/Geo/SurfacePresentationRegistry");
    EXPECT_FALSE(Engine.Log.Contains("built-in production configuration"));

    // A blank host leaves no connection at all; neither the earlier host nor the built-in one
    // steps in.
    Apply(R"({"gatewayHost": " "})");
    EXPECT_EQ(Connection.TryGetConnectionConfiguration(), std::nullopt);
}

TEST_F(Configuration, ABrokenFileIsNamedWithItsFaultAndChangesNothing) {
    // Each document stands beside a piece of the message it must cause. Setting names are
    // case-sensitive, so 'gatewayhost' is unknown.
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"gatewayHost": "a", )", "config.json"},
        {"[]", "one JSON object"},
        {R"({"gatewayhost": "a"})", "no setting called 'gatewayhost'"},
        {R"({"gatewayHost": "a", "gatewayPort": "7001"})", "gatewayPort"},
        {R"({"gatewayPort": 70000})", "'gatewayPort' must be at most 65535"},
        {R"({"terrainHeightmapResolution": 32})", "must be at least 33"},
    };
    for (const auto& [document, fault] : cases)
        EXPECT_THAT(tests::ErrorOf([&] { Apply(document); }), HasSubstr(fault));
    EXPECT_THAT(tests::ErrorOf([&] { ApplyConfigurationFile(Engine, "absent.json"); }), HasSubstr("absent.json"));
    // The fourth document held a valid host beside a bad port, so a good setting must not get
    // through when its neighbour is refused.
    EXPECT_EQ(Connection.TryGetConnectionConfiguration(), Sandbox);
}

TEST(CompositionConfig, NeedsItsTemplatesOnlyToValidate) {
    const tests::TemporaryFolder assets;
    tests::TestEngine engine({.AssetFolder = assets.Path()});
    EXPECT_FALSE(CompositionClientConfigurationProvider(engine).TryGetConnectionConfiguration());
    EXPECT_FALSE(CompositionContentUpdateConfigurationProvider(engine).TryGetStartupConfiguration());

    base::WriteAtomically(assets / "Runtime.settings.json", "{}");
    base::WriteAtomically(assets / "ClientCompositionConfig.composition.json", R"({
        "runtimeSettings": "Runtime", "localPlayerTemplate": "Player", "remotePlayerTemplate": "Player",
        "mainCameraTemplate": "Camera", "followCameraTemplate": "Camera"})");
    EXPECT_TRUE(CompositionClientConfigurationProvider(engine).TryGetConnectionConfiguration());

    std::string error;
    // Both player fields name the same template, so this one file satisfies them and the main
    // camera is the first to be missed.
    base::WriteAtomically(assets / "Player.template.json", "{}");
    EXPECT_FALSE(ClientCompositionConfig::Load(engine)->Validate(error));
    EXPECT_EQ(error, "ClientCompositionConfig.MainCameraTemplate is not assigned.");
    base::WriteAtomically(assets / "Camera.template.json", "{}");
    EXPECT_TRUE(ClientCompositionConfig::Load(engine)->Validate(error));
    // The string still held the message of the failed validation, so success has to clear it.
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace quarne::shell
