#pragma once

#include "building/placement/build_placement_gateway.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::building {

/// Builds in this client's scene alone: nothing is sent or stored, and the objects end with their parent.
class LocalBuildPlacementGateway final : public IBuildPlacementGateway {
public:
    explicit LocalBuildPlacementGateway(engine::SceneObject& parentOfPlaced) : root(parentOfPlaced) {}

    BuildValidationResult Validate(const BuildPlacementRequest& request) override;
    BuildCommitResult Place(const BuildPlacementRequest& request) override;
    BuildCommitResult Remove(std::string_view objectId, bool admin) override;

private:
    engine::SceneObject& Instantiate(const BuildPlacementRequest& request);

    engine::Handle<engine::SceneObject> root;
};

}  // namespace quarne::building
