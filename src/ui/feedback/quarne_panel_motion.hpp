#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace quarne::engine {
class WidgetGroup;
}

namespace quarne::ui {

/// Opens its panel by fading it in while it grows to its full size. The panel takes no input meanwhile.
class QuarnePanelMotion final : public engine::Component {
public:
    /// Starts over when it is running already. Does nothing while the panel is hidden.
    void PlayOpen();

    /// Seconds of unscaled time.
    float Duration = 0.14f;
    float StartScale = 0.97f;

private:
    void OnCreate() override;
    engine::Routine FadeIn();
    void SetTakesInput(bool value);

    engine::Vec3 baseScale{1};
    engine::Handle<engine::WidgetGroup> group;
};

}  // namespace quarne::ui
