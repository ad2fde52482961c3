#pragma once

#include "engine/canvas/events/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

#include <string>

namespace quarne::ui {

class QuarneItemSlot;

/// Takes a dragged slot. While one hovers, the image on the same object shows whether it is welcome.
class QuarneDropTarget final : public engine::Component, public engine::HoverHandler, public engine::DropHandler {
public:
    /// Without `canAccept` every drag is welcome, also one from the target's own object.
    void Configure(std::string targetId, std::function<bool(QuarneItemSlot&)> canAccept,
                   std::function<void(QuarneItemSlot&)> onDrop);

    std::string TargetId;
    engine::Color ValidColor{0.16f, 0.38f, 0.24f, 1};
    engine::Color InvalidColor{0.42f, 0.16f, 0.16f, 1};

private:
    struct Highlight {
        engine::Color Shown;
        engine::Color Covered;
    };

    void OnDisable() override { EndHighlight(); }
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent&) override { EndHighlight(); }
    void OnDrop(const engine::PointerEvent& event) override;

    bool Accepts(QuarneItemSlot& slot) const { return !accepts || accepts(slot); }
    void EndHighlight();

    std::function<bool(QuarneItemSlot&)> accepts;
    std::function<void(QuarneItemSlot&)> dropped;
    std::optional<Highlight> highlight;
};

}  // namespace quarne::ui
