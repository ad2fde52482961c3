#include "engine/landscape/patch_selection.hpp"

#include <algorithm>

namespace quarne::engine {
namespace {

/// Near the eye even flat ground is split, down to this many metres: small patches have fewer layers to blend, and
/// fog and light are worked out at their vertices.
constexpr float NearPatchSide = 8;
constexpr float SidesPerDistance = 1.5f;
/// A neighbouring tile may be allowed this many times the error.
constexpr float NeighborTolerance = 4;

SelectedPatch Locate(const HeightField& field, const PatchView& view, PatchId id) {
    const auto& extent = field.Extent(id);
    const Vec3 side = field.Size() / static_cast<float>(1 << id.Depth);
    const Vec3 corner = side * Vec3(id.Cell.x, 0, id.Cell.y);
    const Bounds box{{corner.x, extent.Lowest, corner.z}, {corner.x + side.x, extent.Highest, corner.z + side.z}};
    const float farthest = glm::length(glm::abs(box.Center() - view.Eye) + box.Size() / 2.0f);

    // Neither patch can be further off than the whole tile at its coarsest. A tile of another resolution samples the
    // ground elsewhere, for which a cell's width is allowed.
    const float neighborError = std::min(field.Extent({}).Error, NeighborTolerance * view.Tolerance * farthest);
    return {.Id = id,
            .Box = box,
            .Nearest = glm::distance(glm::clamp(view.Eye, box.Min, box.Max), view.Eye),
            .Farthest = farthest,
            .SkirtDepth = extent.Error + neighborError + std::max(field.Scale().x, field.Scale().z)};
}

bool IsTooCoarse(const HeightField& field, const PatchView& view, const SelectedPatch& patch) {
    return field.Extent(patch.Id).Error > view.Tolerance * patch.Nearest ||
           patch.Box.Size().x > std::max(NearPatchSide, SidesPerDistance * patch.Nearest);
}

}  // namespace

void SelectPatches(const HeightField& field, const PatchView& view,
                   const std::function<PatchVerdict(const SelectedPatch&)>& judge,
                   std::vector<SelectedPatch>& selected) {
    const auto visit = [&](const auto& self, PatchId id) -> void {
        const auto patch = Locate(field, view, id);
        const auto verdict = judge(patch);
        if (verdict == PatchVerdict::Unseen)
            return;
        if (id.Depth == field.FinestDepth() || (verdict == PatchVerdict::Fine && !IsTooCoarse(field, view, patch)))
            return selected.push_back(patch);
        for (int child = 0; child < 4; ++child)
            self(self, id.Child(child));
    };
    selected.clear();
    visit(visit, {});
}

}  // namespace quarne::engine
