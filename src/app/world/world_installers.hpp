#pragma once

#include "engine/scene/scene_object.hpp"

namespace quarne::session {
class ZeltoClientRuntime;
}

namespace quarne::shell {
class ClientCompositionConfig;
}

namespace quarne::world {
class GeoTerrainLoader;
class NativeStaticWorldPresenter;
}  // namespace quarne::world

/// Each installer reuses what an earlier composition left in the scene, and raises `InstallError` when it cannot go on.
namespace quarne::app {

class InstallError : public base::Error {
public:
    using Error::Error;
};

/// What the installers are given, and what they make.
struct WorldCompositionContext {
    engine::Handle<session::ZeltoClientRuntime> Runtime;
    std::shared_ptr<const shell::ClientCompositionConfig> Config;

    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::SceneObject> MainCamera;
    engine::Handle<engine::SceneObject> FollowCamera;
    engine::Handle<world::GeoTerrainLoader> TerrainLoader;
    engine::Handle<world::NativeStaticWorldPresenter> StaticWorldPresenter;
};

namespace LocalPlayerInstaller {
engine::SceneObject* FindPlayer(const engine::Scene& scene);
void Install(engine::Engine& engine, WorldCompositionContext& context);
}  // namespace LocalPlayerInstaller

namespace CameraInstaller {
void Install(engine::Engine& engine, WorldCompositionContext& context);
}

namespace WorldInstaller {
void Install(engine::Engine& engine, WorldCompositionContext& context);
}

namespace ReplicationInstaller {
void Install(engine::Engine& engine, const WorldCompositionContext& context);
}

}  // namespace quarne::app
