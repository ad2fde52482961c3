#pragma once

#include "base/signal.hpp"
#include "building/placement/build_placement_gateway.hpp"
#include "engine/physics/query.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarne::engine {
class Camera;
}

namespace quarne::ports {
class IRuntimeWorldApplicationPort;
}

namespace quarne::building {

class BuildPreviews;

/// Whether keys go into a text field or the console now, and so are no commands of building.
bool IsPlayerTyping(engine::Engine& engine);

/// `Line` and `Remove` are for administrators.
enum class BuildPlacementMode { None, Single, Line, Remove };

/// Lets the player aim an object with the centre of the screen, checks the spot in every frame, and asks the gateway
/// to build there on a click. A mode lasts until Escape or a right click. Its keys and clicks rest while the player
/// types, and its clicks while a window is open.
class BuildPlacementController final : public engine::Component {
public:
    /// What one key press or click changes the scale by.
    static constexpr float ScaleStep = 0.1f;

    explicit BuildPlacementController(bool administratorToolsEnabled) : administratorTools(administratorToolsEnabled) {}

    void Configure(std::shared_ptr<IBuildPlacementGateway> placementGateway) { gateway = std::move(placementGateway); }
    void Initialize(std::shared_ptr<ports::IRuntimeWorldApplicationPort> world) { runtimeWorld = std::move(world); }

    /// Ends the present mode, also when the new one is refused. Only `Remove` does without a definition, which must
    /// outlive the mode.
    void Begin(const BuildObjectDefinition* definition, BuildPlacementMode wanted);
    /// Leaves the cursor as it is.
    void Cancel();
    void Rotate(float degrees);
    /// Within the selected definition's limits. Without one it does nothing.
    void SetScale(float value);
    void SetGridSnap(bool value);
    void SetCollisionCheck(bool value);
    void Report(const BuildCommitResult& result) { Feedback.Raise(result.Message, result.Success); }

    BuildPlacementMode Mode() const { return mode; }
    bool IsActive() const { return mode != BuildPlacementMode::None; }
    const BuildObjectDefinition* Selected() const { return selected; }
    /// In degrees, from 0 to below 360.
    float Yaw() const { return yaw; }
    float Scale() const { return scale; }
    bool GridSnap() const { return gridSnap; }
    bool CollisionCheck() const { return collisionCheck; }
    bool IsValid() const { return validation.Valid; }
    const std::string& ValidationMessage() const { return validation.Reason; }

    /// After every change, and so once a frame while a mode is active.
    base::Signal<> StateChanged;
    /// What came of a click, and whether that is a success.
    base::Signal<std::string, bool> Feedback;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ReadEscape();
    void ReadKeys();
    void ReadMouse();

    void UpdateCandidate();
    std::optional<engine::RaycastHit> Aim(float reach) const;
    BuildPlacementRequest CandidateAt(const engine::RaycastHit& hit) const;
    BuildValidationResult CheckCandidate(engine::Vec3 surfaceNormal) const;
    bool IsCandidateObstructed() const;
    engine::QueryFilter Surroundings() const;
    void Record(BuildValidationResult result);

    void CommitCurrent();
    void CommitLine();
    void CommitRemoval();
    std::vector<engine::Vec3> CurrentLine() const;

    bool administratorTools;
    std::shared_ptr<IBuildPlacementGateway> gateway;
    std::shared_ptr<ports::IRuntimeWorldApplicationPort> runtimeWorld;
    engine::Handle<engine::Camera> viewCamera;
    engine::Handle<BuildPreviews> previews;

    BuildPlacementMode mode = BuildPlacementMode::None;
    const BuildObjectDefinition* selected = nullptr;
    float yaw = 0;
    float scale = 1;
    bool gridSnap = true;
    bool collisionCheck = true;
    /// True from `Begin` to the end of the next update.
    bool justBegun = false;

    BuildPlacementRequest candidate;
    BuildValidationResult validation;
    std::optional<engine::Vec3> lineStart;
};

}  // namespace quarne::building
