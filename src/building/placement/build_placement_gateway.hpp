#pragma once

#include "engine/scene/math.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace quarne::building {

struct BuildObjectDefinition;

/// The pose is in the world.
struct BuildPlacementRequest {
    const BuildObjectDefinition* Definition = nullptr;
    engine::Vec3 Position{0};
    engine::Quat Rotation = engine::NoRotation;
    float Scale = 1;
    bool Admin = false;
    std::string Variant;
};

struct BuildValidationResult {
    bool Valid = false;
    std::string Reason;

    static BuildValidationResult Success() { return {true, {}}; }
    static BuildValidationResult Fail(std::string reason) { return {false, std::move(reason)}; }
    bool operator==(const BuildValidationResult&) const = default;
};

struct BuildCommitResult {
    bool Success = false;
    std::string ObjectId;
    std::string Message;

    bool operator==(const BuildCommitResult&) const = default;
};

/// Where placements become real. A refusal is a result with a text for the player, never an error.
class IBuildPlacementGateway {
public:
    virtual ~IBuildPlacementGateway() = default;

    virtual BuildValidationResult Validate(const BuildPlacementRequest& request) = 0;
    virtual BuildCommitResult Place(const BuildPlacementRequest& request) = 0;
    virtual BuildCommitResult Remove(std::string_view objectId, bool admin) = 0;
};

}  // namespace quarne::building
