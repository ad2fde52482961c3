/*
 * Shows what a click would build, with copies that are moved, hidden and repainted rather than
 * rebuilt in every frame. `Create` makes a copy, takes it out of physics and paints it, and
 * `Stand` then gives it the candidate's pose and size. The ghost and the row share the flag
 * `valid`, so they have one colour between them.
 */
#include "building/placement/build_previews.hpp"

#include "building/catalog/build_object_definition.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/solid_primitive.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

#include <string_view>
#include <utility>

namespace quarne::building {
namespace {

constexpr std::string_view PreviewShader = "Shaders/Preview";
constexpr engine::Color ValidColor{0.18f, 0.9f, 0.45f, 0.45f};
constexpr engine::Color InvalidColor{1, 0.2f, 0.18f, 0.5f};
/// After the translucent scenery: the middle of a sheet of water can be nearer than the ghost that stands before it.
constexpr int PreviewSortingOrder = 20;

// Goes down to every descendant, because a template may carry its colliders on children.
void MoveToPreviewLayer(engine::SceneObject& object) {
    object.SetLayer(PreviewLayer);
    for (auto* child : object.Children())
        MoveToPreviewLayer(*child);
}

void Stand(engine::SceneObject& preview, engine::Vec3 position, const BuildPlacementRequest& candidate) {
    preview.SetPose(position, candidate.Rotation);
    preview.SetLocalScale(candidate.Definition->PreviewBounds * candidate.Scale);
    // Undoes `HideGhost`, which keeps the object for the next time the ray finds a surface.
    preview.SetActive(true);
}

}  // namespace

void BuildPreviews::OnCreate() {
    validMaterial = engine::MakeMaterial(GetEngine(), PreviewShader, ValidColor);
    invalidMaterial = engine::MakeMaterial(GetEngine(), PreviewShader, InvalidColor);
}

void BuildPreviews::ShowGhost(const BuildPlacementRequest& candidate) {
    if (!ghost.Root)
        ghost = Create(*candidate.Definition);
    Stand(*ghost.Root, candidate.Position, candidate);
}

void BuildPreviews::HideGhost() {
    if (ghost.Root)
        ghost.Root->SetActive(false);
}

void BuildPreviews::ShowLine(const BuildPlacementRequest& candidate, std::span<const engine::Vec3> points) {
    // Leaves exactly one copy for each point: with 5 copies and 3 points the last 2 are destroyed,
    // and with 3 copies and 5 points 2 are created.
    ShortenLine(points.size());
    while (line.size() < points.size())
        line.push_back(Create(*candidate.Definition));
    for (std::size_t index = 0; index < points.size(); ++index)
        Stand(*line[index].Root, points[index], candidate);
}

void BuildPreviews::SetValid(bool value) {
    // The controller calls this in every frame, so the copies are painted only when the value
    // flips. A copy made in between gets its colour in `Create`.
    if (std::exchange(valid, value) == value)
        return;
    Paint(ghost);
    for (const auto& preview : line)
        Paint(preview);
}

void BuildPreviews::Clear() {
    ClearLine();
    // The ghost is emptied along with its renderers, so the next `ShowGhost` makes a new copy from
    // the definition it is given.
    if (const auto root = std::exchange(ghost, {}).Root)
        root->Destroy();
}

BuildPreviews::Preview BuildPreviews::Create(const BuildObjectDefinition& definition) const {
    auto& root = definition.Template ? definition.Template->Instantiate(GetEngine(), &Object())
                                     : engine::CreateSolidPrimitive(GetEngine(), engine::Primitive::Cube, &Object());
    root.SetName("BuildPreview");
    MoveToPreviewLayer(root);
    // The layer hides a copy only from queries that filter it out. With its colliders off it does
    // not push or stop bodies either.
    for (auto* collider : root.GetAllInChildren<engine::Collider>(engine::Search::All))
        collider->SetEnabled(false);

    const auto renderers = root.GetAllInChildren<engine::Renderer>(engine::Search::All);
    for (auto* renderer : renderers)
        renderer->SortingOrder = PreviewSortingOrder;
    // The renderers are kept so that a later change of colour needs no search through the
    // children.
    Preview preview{root, {renderers.begin(), renderers.end()}};
    Paint(preview);
    return preview;
}

void BuildPreviews::Paint(const Preview& preview) const {
    for (const auto& renderer : preview.Renderers)
        renderer->Surface = valid ? validMaterial : invalidMaterial;
}

void BuildPreviews::ShortenLine(std::size_t length) {
    for (; line.size() > length; line.pop_back()) {
        if (const auto& root = line.back().Root)
            root->Destroy();
    }
}

}  // namespace quarne::building
