#pragma once

#include "engine/render/renderer.hpp"

namespace quarne::engine {

/// Service: the enabled renderers, each with what is known of its place, so that a still object costs next to nothing.
class RendererList {
public:
    struct Entry {
        Renderer* Source = nullptr;
        Vec3 Center{0};
        float Radius = 0;
        Mat4 ToWorld{1};
        /// What the three above were worked out from.
        Asset<Mesh> Shape;
        std::uint32_t PoseVersion = 0;
    };

    void Add(Renderer& renderer);
    void Remove(const Renderer& renderer);

    /// Begins a drawn frame, and brings the places up to date.
    std::span<const Entry> Refresh();
    void MarkDrawn(Renderer& renderer) const { renderer.lastDrawnFrame = drawnFrames; }
    bool WasDrawn(const Renderer& renderer) const { return renderer.lastDrawnFrame == drawnFrames; }

private:
    std::vector<Entry> entries;
    std::uint64_t drawnFrames = 0;
};

}  // namespace quarne::engine
