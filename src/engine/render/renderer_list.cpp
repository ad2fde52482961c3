/*
 * Keeps enabled renderers in a dense array and caches their world placement. `Refresh` opens a
 * frame and recomputes only entries whose pose or mesh changed; `MarkDrawn` then stamps renderers
 * with that frame's number.
 */
#include "engine/render/renderer_list.hpp"

#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace quarne::engine {

void RendererList::Add(Renderer& renderer) {
    renderer.listIndex = entries.size();
    entries.push_back({.Source = &renderer});
    MarkDrawn(renderer);  // Until the next frame knows better.
}

void RendererList::Remove(const Renderer& renderer) {
    // The last entry fills the gap, so its index must be corrected first. Removal therefore
    // changes the order.
    entries.back().Source->listIndex = renderer.listIndex;
    std::swap(entries[renderer.listIndex], entries.back());
    entries.pop_back();
}

std::span<const RendererList::Entry> RendererList::Refresh() {
    // This makes the previous frame's stamps stale.
    ++drawnFrames;
    for (auto& entry : entries) {
        const auto& object = entry.Source->Object();
        if (entry.PoseVersion == object.PoseVersion() && entry.Shape == entry.Source->Shape)
            continue;
        const auto bounds = entry.Source->LocalBounds();
        const Vec3 scale = glm::abs(object.Scale());
        entry.Center = object.ToWorldPoint(bounds.Center());
        // Half the scaled diagonal holds for every rotation: size (3, 4, 0) at scale 2 gives 5.
        entry.Radius = glm::length(bounds.Size() * scale) / 2;
        entry.ToWorld = object.WorldMatrix();
        entry.Shape = entry.Source->Shape;
        entry.PoseVersion = object.PoseVersion();
    }
    return entries;
}

}  // namespace quarne::engine
