/*
 * Turns the player's view into build requests while a mode is active. `Begin` sets the definition
 * and the mode; `OnUpdate` then reads keys, casts a ray, fills `candidate` and `validation`, and
 * reads the mouse last, so that a click acts on what this frame's ray found. The click goes to the
 * gateway as a placement, a row of placements or a removal, and the answer leaves as `Feedback`.
 * Escape comes by another way, through the input's `Refreshed` signal. `StateChanged` carries no
 * data, so listeners read the state back from the controller.
 */
#include "building/placement/build_placement_controller.hpp"

#include "base/format.hpp"
#include "building/catalog/build_object_definition.hpp"
#include "building/placement/build_previews.hpp"
#include "building/placement/local_placed_object.hpp"
#include "building/placement/placement_geometry.hpp"
#include "engine/canvas/events/focus.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/camera.hpp"
#include "ports/runtime_world_application_port.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <algorithm>

namespace quarne::building {
namespace {

using engine::Key;

constexpr float YawStep = 15;
constexpr float FullTurn = 360;
constexpr float RemovalReach = 100;
constexpr engine::Vec2 ViewCenter{0.5f};
/// A little under a half, so that an object may touch its neighbours.
constexpr float OverlapHalfExtent = 0.48f;

// The ray may strike a collider on a child, while the marker sits on the root of what was placed,
// so the search goes up the parents. Null means that no marker was found there.
const LocalPlacedObject* PlacedObjectAt(const engine::RaycastHit& hit) {
    return hit.HitCollider->Object().GetInParents<LocalPlacedObject>();
}

BuildValidationResult CheckRemoval(const engine::RaycastHit& hit) {
    if (!PlacedObjectAt(hit))
        return BuildValidationResult::Fail("Объект не поддерживает удаление");
    return {true, "Удалить объект"};
}

}  // namespace

bool IsPlayerTyping(engine::Engine& engine) {
    return engine.Service<engine::Focus>().IsTyping() || ui::UiScreenRouter::Instance(engine).IsConsoleOpen();
}

void BuildPlacementController::OnCreate() {
    previews = Object().Add<BuildPreviews>();
    Listen(Service<engine::Input>().Refreshed, [this] { ReadEscape(); });
}

void BuildPlacementController::Begin(const BuildObjectDefinition* definition, BuildPlacementMode wanted) {
    // Comes before `selected` changes, because the previews reuse their copies without looking at
    // the definition. It also comes before the refusals, so a refused call leaves the mode at
    // `None`.
    Cancel();
    if (wanted != BuildPlacementMode::Remove && !definition)
        return;
    if (wanted != BuildPlacementMode::Single && !administratorTools)
        return;

    selected = definition;
    mode = wanted;
    // Yaw and scale start afresh with each mode, while the grid and collision switches keep what
    // the player chose.
    yaw = 0;
    scale = 1;
    // The first update that finds a camera clears this. That update moves the ghost but takes no
    // click.
    justBegun = true;
    viewCamera = engine::Camera::Main(GetEngine());
    ui::UiScreenRouter::Instance(GetEngine()).SetGameplayCursorState(engine::LockedCursor);
    StateChanged.Raise();
}

void BuildPlacementController::Cancel() {
    mode = BuildPlacementMode::None;
    selected = nullptr;
    lineStart.reset();
    previews->Clear();
    StateChanged.Raise();
}

void BuildPlacementController::Rotate(float degrees) {
    // A turn to the left from 0 gives -15, which wraps to 345.
    yaw = engine::Repeat(yaw + degrees, FullTurn);
    StateChanged.Raise();
}

void BuildPlacementController::SetScale(float value) {
    if (!selected)
        return;
    scale = engine::Clamp(value, selected->MinScale, selected->MaxScale);
    StateChanged.Raise();
}

void BuildPlacementController::SetGridSnap(bool value) {
    gridSnap = value;
    StateChanged.Raise();
}

void BuildPlacementController::SetCollisionCheck(bool value) {
    collisionCheck = value;
    StateChanged.Raise();
}

void BuildPlacementController::OnUpdate() {
    if (!IsActive())
        return;
    // An empty handle is looked up again in each active frame. Until a camera is found there is no
    // ray to cast, and `candidate` and `validation` stay as they were.
    if (!viewCamera)
        viewCamera = engine::Camera::Main(GetEngine());
    if (!viewCamera)
        return;

    const bool typing = IsPlayerTyping(GetEngine());
    if (!typing)
        ReadKeys();
    // After the keys, so that a new yaw or scale is already in this frame's ghost and check. It
    // runs while the player types too, so the ghost keeps following the view.
    UpdateCandidate();
    // In a slow frame, the click that chose the object is still to be seen as a press. A click on an open window is
    // that window's.
    if (!std::exchange(justBegun, false) && !typing &&
        !ui::UiScreenRouter::Instance(GetEngine()).IsGameplayInputBlocked())
        ReadMouse();
}

// This runs before the router, which would answer the same press with the pause menu.
void BuildPlacementController::ReadEscape() {
    auto& input = Service<engine::Input>();
    if (!IsActive() || !input.WasPressed(Key::Escape) || IsPlayerTyping(GetEngine()))
        return;
    Cancel();
    // The mode has ended either way. With a layer open the press is left for the router; with none
    // it is used up here.
    if (!ui::UiScreenRouter::Instance(GetEngine()).HasOpenLayers())
        input.Consume(Key::Escape);
}

void BuildPlacementController::ReadKeys() {
    const auto& input = Service<engine::Input>();
    if (input.WasPressed(Key::Q))
        Rotate(-YawStep);
    if (input.WasPressed(Key::E))
        Rotate(YawStep);
    if (input.WasPressed(Key::R))
        SetScale(scale + ScaleStep);
    if (input.WasPressed(Key::F))
        SetScale(scale - ScaleStep);
    if (input.WasPressed(Key::G))
        SetGridSnap(!gridSnap);
}

void BuildPlacementController::ReadMouse() {
    const auto& input = Service<engine::Input>();
    if (input.WasPressed(engine::MouseButton::Left))
        CommitCurrent();
    if (input.WasPressed(engine::MouseButton::Right))
        Cancel();
}

void BuildPlacementController::UpdateCandidate() {
    const auto hit = Aim(selected ? selected->MaxPlacementDistance : RemovalReach);
    // `candidate` keeps its last pose in this case, and only the failed validation stops a click
    // from placing it.
    if (!hit) {
        previews->HideGhost();
        Record(BuildValidationResult::Fail("Нет поверхности"));
    } else if (mode == BuildPlacementMode::Remove) {
        Record(CheckRemoval(*hit));
    } else {
        // Set before the rest, since `CurrentLine` and the obstruction test read the pose from
        // this member.
        candidate = CandidateAt(*hit);
        previews->ShowGhost(candidate);
        if (lineStart)
            previews->ShowLine(candidate, CurrentLine());
        Record(CheckCandidate(hit->Normal));
    }
}

// Dereferences the camera, so it may run only after `OnUpdate` has found one. `CommitRemoval`
// keeps to this, as it is reached through `ReadMouse`.
std::optional<engine::RaycastHit> BuildPlacementController::Aim(float reach) const {
    return Service<engine::Physics>().Raycast(viewCamera->ViewportRay(ViewCenter), reach, Surroundings());
}

BuildPlacementRequest BuildPlacementController::CandidateAt(const engine::RaycastHit& hit) const {
    // The offset is in world axes and does not turn with the object. It goes in before the snap,
    // so the sum lands on the grid: a hit at height 0.3 with an offset of 0.5 gives 0.8, which a
    // grid of 1 moves to 1.
    const auto position = hit.Point + selected->PivotOffset;
    // The product below applies the yaw first and then the tilt. In the other order the yaw would
    // swing the object's up axis away from the surface normal.
    const auto tilt = selected->AlignToSurface ? engine::RotationBetween(engine::Up, hit.Normal) : engine::NoRotation;
    return {.Definition = selected,
            .Position = gridSnap ? SnapToGrid(position, selected->GridSize) : position,
            .Rotation = tilt * engine::YawRotation(yaw),
            .Scale = scale};
}

BuildValidationResult BuildPlacementController::CheckCandidate(engine::Vec3 surfaceNormal) const {
    // Level ground gives 0 and a wall 90. A slope equal to `MaxSlope` still passes.
    if (const float slope = engine::AngleBetween(surfaceNormal, engine::Up); slope > selected->MaxSlope)
        return BuildValidationResult::Fail(base::Format("Слишком крутой склон: {0:0}°", slope));
    if (collisionCheck && IsCandidateObstructed())
        return BuildValidationResult::Fail("Место занято");
    // Asked last, after the local checks have passed, and its own text reaches the player when it
    // refuses.
    if (gateway) {
        if (auto verdict = gateway->Validate(candidate); !verdict.Valid)
            return verdict;
    }
    return {true, "Можно установить"};
}

// What was built here is no obstacle, so that walls can meet and stand on foundations.
bool BuildPlacementController::IsCandidateObstructed() const {
    // A width of 2 at scale 1.5 is really 3, and gives a half extent of 1.44 instead of 1.5.
    const auto halfExtents = selected->PreviewBounds * (OverlapHalfExtent * scale);
    // Raises the box by its half height so that it begins at the position: an upright object of
    // height 2 at scale 1 is tested from 0 to 1.92 above it.
    const auto center = candidate.Position + engine::Up * halfExtents.y;
    const auto touched = Service<engine::Physics>().OverlapBox(center, halfExtents, candidate.Rotation, Surroundings());
    return std::ranges::any_of(touched, [this](const engine::Collider* collider) {
        // Objects count as built here only when they hang below this component's object, so the
        // gateway's parent has to lie there. Terrain is let through, or uneven ground would block
        // the spot.
        return !collider->Object().IsWithin(Object()) && !dynamic_cast<const engine::TerrainCollider*>(collider);
    });
}

// In third person the player's own body is in the middle of the view.
engine::QueryFilter BuildPlacementController::Surroundings() const {
    return {.Layers = ~engine::LayerBit(PreviewLayer), .Ignored = runtimeWorld ? runtimeWorld->LocalPlayer() : nullptr};
}

void BuildPlacementController::Record(BuildValidationResult result) {
    validation = std::move(result);
    previews->SetValid(validation.Valid);
    StateChanged.Raise();
}

void BuildPlacementController::CommitCurrent() {
    if (!gateway)
        return;
    // Removal passes by the validity check, because `CommitRemoval` casts its own ray and does
    // nothing without a placed object under it.
    if (mode == BuildPlacementMode::Remove)
        CommitRemoval();
    else if (!validation.Valid)
        Feedback.Raise(validation.Reason, false);
    else if (mode == BuildPlacementMode::Line)
        CommitLine();
    else
        Report(gateway->Place(candidate));
}

void BuildPlacementController::CommitLine() {
    // The first valid click only stores the start, and the second places the row. The controller
    // checks the aimed spot at both clicks; the points between are judged by the gateway's `Place`
    // alone.
    if (!lineStart) {
        lineStart = candidate.Position;
        Feedback.Raise("Начало линии задано", true);
        return;
    }

    auto request = candidate;
    request.Admin = true;
    // Every point is reported by itself, so a refusal in the middle does not stop the rest. The
    // mode also stays on, and the next valid click starts another line.
    for (const auto& point : CurrentLine()) {
        request.Position = point;
        Report(gateway->Place(request));
    }
    lineStart.reset();
    previews->ClearLine();
}

void BuildPlacementController::CommitRemoval() {
    const auto hit = Aim(RemovalReach);
    if (const auto* placed = hit ? PlacedObjectAt(*hit) : nullptr)
        Report(gateway->Remove(placed->ObjectId, /*admin=*/true));
}

std::vector<engine::Vec3> BuildPlacementController::CurrentLine() const {
    // The width along x sets the spacing: 2 at scale 1.5 puts the points at least 3 apart.
    return LinePoints(lineStart.value_or(candidate.Position), candidate.Position, selected->PreviewBounds.x * scale);
}

}  // namespace quarne::building
