#include "app/world/world_installers.hpp"

#include "base/log.hpp"
#include "content/surfaces/surface_presentation_registry.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/physics/follow_camera.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/scene.hpp"
#include "player/camera/player_camera_view_controller.hpp"
#include "player/camera/third_person_camera_controller.hpp"
#include "player/camera/third_person_camera_runtime_settings.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "player/presentation/local_player_blob_shadow.hpp"
#include "player/presentation/local_player_control_scope.hpp"
#include "player/replication/replicated_world_presenter.hpp"
#include "session/port_adapters.hpp"
#include "session/zelto_client_runtime.hpp"
#include "shell/configuration/client_composition_config.hpp"
#include "world/geo_terrain_loader.hpp"
#include "world/native_static_world_presenter.hpp"

namespace quarne::app {
namespace {

using engine::SceneObject;

constexpr const char* PlayerName = "PlayerCapsule";
constexpr const char* CameraRootName = "PlayerCameraRoot";

SceneObject& InstantiateAs(engine::Engine& engine, const engine::Asset<engine::ObjectTemplate>& source,
                           std::string_view name, const char* error, engine::Vec3 position = {}) {
    if (!source)
        throw InstallError(error);
    auto& object = source->Instantiate(engine, position, engine::NoRotation);
    object.SetName(std::string(name));
    return object;
}

SceneObject& EnsureMainCamera(engine::Engine& engine, const shell::ClientCompositionConfig& config) {
    if (const auto* main = engine::Camera::Main(engine))
        return main->Object();
    if (const auto* any = engine.GetScene().Find<engine::Camera>()) {
        any->Object().SetTag(std::string(engine::MainCameraTag));
        return any->Object();
    }
    return InstantiateAs(engine, config.MainCameraTemplate(), "MainCamera", "Failed to create main camera.");
}

SceneObject& EnsureFollowCamera(engine::Engine& engine, const shell::ClientCompositionConfig& config) {
    if (auto* existing = engine.GetScene().FindObject(player::FollowCameraName))
        return *existing;
    return InstantiateAs(engine, config.FollowCameraTemplate(), player::FollowCameraName,
                         "Failed to create follow camera.");
}

void ListenOnlyThrough(SceneObject& camera) {
    const auto& chosen = camera.GetOrAdd<engine::AudioListener>();
    for (auto* listener : camera.GetEngine().GetScene().FindAll<engine::AudioListener>(engine::Search::All))
        listener->SetEnabled(listener == &chosen);
}

SceneObject& CameraTargetOf(const SceneObject& body) {
    const auto* controller = body.Get<player::ThirdPersonCameraController>();
    for (auto* target : {controller ? controller->CameraTarget() : nullptr, body.FindChild(CameraRootName),
                         body.FindDescendant(CameraRootName)}) {
        if (target)
            return *target;
    }
    throw InstallError("Local player has no PlayerCameraRoot.");
}

void Track(const SceneObject& rig, SceneObject& target) {
    const auto cameras = rig.GetAllInChildren<engine::FollowCamera>(engine::Search::All);
    for (auto* camera : cameras)
        camera->Target = target;
    if (cameras.empty())
        base::LogWarning("The follow camera's tracking target was not assigned automatically.");
}

}  // namespace

SceneObject* LocalPlayerInstaller::FindPlayer(const engine::Scene& scene) {
    auto* tagged = scene.FindTagged("Player");
    return tagged ? tagged : scene.FindObject(PlayerName);
}

void LocalPlayerInstaller::Install(engine::Engine& engine, WorldCompositionContext& context) {
    auto* found = FindPlayer(engine.GetScene());
    auto& body = found ? *found
                       : InstantiateAs(engine, context.Config->LocalPlayerTemplate(), PlayerName,
                                       "Failed to create local player.", context.Config->InitialPlayerPosition());
    body.SetName(PlayerName);
    context.Player = body;

    // The end of the last world session switched the control off.
    auto& control = body.GetOrAdd<player::LocalPlayerControlScope>();
    control.SetEnabled(true);
    body.GetOrAdd<player::LocalPlayerBlobShadow>().Configure(&body);
    body.GetOrAdd<player::LocalPlayerInputBridge>().Configure(
        std::make_shared<session::ZeltoLocalPlayerNetworkAdapter>(*context.Runtime), &body);
    control.Refresh();
}

void CameraInstaller::Install(engine::Engine& engine, WorldCompositionContext& context) {
    context.MainCamera = EnsureMainCamera(engine, *context.Config);
    context.FollowCamera = EnsureFollowCamera(engine, *context.Config);
    ListenOnlyThrough(*context.MainCamera);
    Track(*context.FollowCamera, CameraTargetOf(*context.Player));
    player::ThirdPersonCameraRuntimeSettings::ApplyToWorld(engine);
    context.Player->GetOrAdd<player::PlayerCameraViewController>().Configure(
        context.FollowCamera.Get(),
        /*firstPersonByDefault=*/!engine.IsPhone());
}

void WorldInstaller::Install(engine::Engine& engine, WorldCompositionContext& context) {
    auto* found = engine.GetScene().Find<world::GeoTerrainLoader>();
    auto& loader = found ? *found : engine.GetScene().Create("GeoTerrainLoader").Add<world::GeoTerrainLoader>();
    const auto settings = context.Config->RuntimeSettings();
    auto& assets = engine.Service<engine::Assets>();
    loader.ConfigureRuntime(settings->GeoBaseUrl, settings->LocationId, context.Player.Get(),
                            assets.Load<content::SurfacePresentationRegistry>(settings->SurfaceRegistry),
                            assets.Load<engine::Material>(settings->TerrainMaterial),
                            settings->TerrainHeightmapResolution, settings->TerrainAlphamapResolution);

    auto& staticWorld = loader.Object().GetOrAdd<world::NativeStaticWorldPresenter>();
    staticWorld.Configure(*context.Player);
    context.TerrainLoader = loader;
    context.StaticWorldPresenter = staticWorld;
}

void ReplicationInstaller::Install(engine::Engine& engine, const WorldCompositionContext& context) {
    player::ReplicatedWorldPresenter::CreatePresenter(engine).Configure(
        std::make_shared<session::ZeltoReplicationNetworkAdapter>(*context.Runtime),
        context.Config->RemotePlayerTemplate());
}

}  // namespace quarne::app
