#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::ui {

/// Keeps a panel at its preferred size while that fits its parent, and shrinks it to a minimum when it does not.
class RuntimeResponsivePanel final : public engine::CanvasElement {
public:
    /// Applies at once, and again whenever the panel or its parent changes size.
    void Configure(engine::Vec2 preferredSize, engine::Vec2 minimumSize, float screenMargin);
    /// Does nothing before `Configure`.
    void Apply();

private:
    struct Limits {
        engine::Vec2 Preferred;
        engine::Vec2 Minimum;
        float Margin;
    };

    void OnParentChanged() override { FollowSizes(); }
    void FollowSizes();

    std::optional<Limits> limits;
    base::Subscriptions resizes;
};

}  // namespace quarne::ui
