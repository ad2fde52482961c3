#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::engine {
class Text;
}

namespace quarne::ui {

/// The one tooltip. It follows the pointer, stays on the screen, and lives as long as the canvas it was made on.
class QuarneTooltip final : public engine::CanvasElement {
public:
    /// Tells who showed the tooltip. It is only ever compared.
    using Owner = const void*;

    /// Without an owner the anchor is the owner. The first anchor's canvas becomes the tooltip's.
    static void Show(engine::Engine& engine, std::string_view value, const engine::CanvasRect* anchor = nullptr,
                     Owner requestedOwner = nullptr);
    /// With an owner, this leaves a tooltip alone that someone else has shown since.
    static void Hide(engine::Engine& engine, Owner requestedOwner = nullptr);
    static bool IsShownFor(const engine::Engine& engine, Owner candidate);

    /// In a scene without a canvas it brings its own.
    static QuarneTooltip& EnsureInstance(engine::Engine& engine, engine::Canvas* preferredCanvas = nullptr);

private:
    void OnCreate() override;
    void OnLateUpdate() override { FollowPointer(); }
    void FollowPointer();

    engine::Handle<engine::CanvasRect> panel;
    engine::Handle<engine::Text> text;
    Owner owner = nullptr;
};

}  // namespace quarne::ui
