#include "app/world/runtime_world_composition.hpp"

#include "app/client_runtime_composition.hpp"
#include "base/log.hpp"
#include "base/type_name.hpp"
#include "player/presentation/local_player_control_scope.hpp"
#include "session/zelto_client_runtime.hpp"
#include "shell/configuration/client_composition_config.hpp"

namespace quarne::app {

bool RuntimeWorldComposition::EnsureForAuthenticatedWorld(std::string& error) {
    try {
        current = Compose();
        base::LogInfo("Runtime world composition ready via explicit installers: local player, camera, world.");
        error.clear();
        return true;
    } catch (const InstallError& refusal) {
        error = refusal.what();
    } catch (const std::exception& failure) {
        error = failure.what();
        base::LogError("Runtime world composition failed:\n{0}", base::DescribeError(failure));
    }
    return false;
}

WorldCompositionContext RuntimeWorldComposition::Compose() const {
    auto& runtime = engine.Service<ClientRuntimeComposition>();
    runtime.EnsureInstalled();
    if (!runtime.Runtime().IsInWorld())
        throw InstallError("Игровая сессия ещё не вошла в мир.");

    WorldCompositionContext context{runtime.Runtime(), shell::ClientCompositionConfig::Load(engine)};
    if (!context.Config)
        throw InstallError("The composition asset is missing from the built-in resources.");
    if (std::string fault; !context.Config->Validate(fault))
        throw InstallError(fault);

    LocalPlayerInstaller::Install(engine, context);
    CameraInstaller::Install(engine, context);
    WorldInstaller::Install(engine, context);
    ReplicationInstaller::Install(engine, context);
    return context;
}

void RuntimeWorldComposition::SetPlayerControlEnabled(bool enabled) const {
    if (auto* body = Player() ? Player() : LocalPlayerInstaller::FindPlayer(engine.GetScene()))
        body->GetOrAdd<player::LocalPlayerControlScope>().SetEnabled(enabled);
}

}  // namespace quarne::app
