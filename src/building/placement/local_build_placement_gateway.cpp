/*
 * Carries out build requests directly in the scene, under the parent given at construction.
 * `Place` checks the request, has `Instantiate` make the object, and then adds the scale, a name
 * and a `LocalPlacedObject` with a new random id. That component is the only record of a
 * placement: `Remove` finds its target by searching the scene for the id.
 */
#include "building/placement/local_build_placement_gateway.hpp"

#include "base/format.hpp"
#include "base/log.hpp"
#include "base/uuid.hpp"
#include "building/catalog/build_object_definition.hpp"
#include "building/placement/local_placed_object.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/physics/solid_primitive.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"

#include <cstddef>

namespace quarne::building {
namespace {

constexpr engine::Color CubeColor{0.42f, 0.48f, 0.56f, 1};
constexpr std::size_t IdDigitsInName = 8;

}  // namespace

BuildValidationResult LocalBuildPlacementGateway::Validate(const BuildPlacementRequest& request) {
    if (!request.Definition)
        return BuildValidationResult::Fail("Объект не выбран");
    // Both limits are themselves allowed, which fits the clamping in the controller's `SetScale`.
    if (request.Scale < request.Definition->MinScale || request.Scale > request.Definition->MaxScale)
        return BuildValidationResult::Fail("Недопустимый масштаб");
    return BuildValidationResult::Success();
}

BuildCommitResult LocalBuildPlacementGateway::Place(const BuildPlacementRequest& request) {
    // Checked here too, whatever the caller did before, since the lines below dereference the
    // definition.
    if (const auto validation = Validate(request); !validation.Valid)
        return {.Success = false, .Message = validation.Reason};

    const auto& modelKey = request.Definition->ModelKey;
    const auto objectId = base::Uuid::Random().ToHex();
    auto& placed = Instantiate(request);
    // Multiplied rather than set, to keep the size the object came with: a cube made 2 wide
    // becomes 3 at scale 1.5.
    placed.SetLocalScale(placed.LocalScale() * request.Scale);
    // The name holds only the first 8 digits of the id, so look objects up by `ObjectId` and not
    // by name.
    placed.SetName(base::Format("Placed_{0}_{1}", modelKey, objectId.substr(0, IdDigitsInName)));
    placed.Add<LocalPlacedObject>(objectId, modelKey);
    base::LogInfo("Placed {0} at {1}.", modelKey, engine::VectorText(request.Position));
    return {true, objectId, "Объект размещён локально"};
}

BuildCommitResult LocalBuildPlacementGateway::Remove(std::string_view objectId, bool /*admin*/) {
    for (auto* placed : root->GetEngine().GetScene().FindAll<LocalPlacedObject>(engine::Search::All)) {
        if (placed->ObjectId == objectId) {
            placed->Object().Destroy();
            return {true, std::string(objectId), "Объект удалён"};
        }
    }
    return {false, std::string(objectId), "Объект не найден"};
}

engine::SceneObject& LocalBuildPlacementGateway::Instantiate(const BuildPlacementRequest& request) {
    const auto& definition = *request.Definition;
    if (definition.Template)
        return definition.Template->Instantiate(root->GetEngine(), request.Position, request.Rotation, root.Get());

    // Without a template a cube takes the object's place, as it does in the preview. It gets only
    // the bounds here, because `Place` applies the requested scale to both kinds.
    auto& cube = engine::CreateSolidPrimitive(root->GetEngine(), engine::Primitive::Cube, root.Get());
    cube.SetPose(request.Position, request.Rotation);
    cube.SetLocalScale(definition.PreviewBounds);
    cube.Get<engine::Renderer>()->Tint = CubeColor;
    return cube;
}

}  // namespace quarne::building
