/*
 * Sizes a panel between its minimum and preferred size, each axis on its own, and repeats this
 * when the panel or its parent is resized.
 */
#include "ui/menu/runtime_responsive_panel.hpp"

#include <algorithm>

namespace quarne::ui {
namespace {

float FittedLength(float available, float preferred, float minimum) {
    return available < minimum ? minimum : std::min(preferred, available);
}

}  // namespace

void RuntimeResponsivePanel::Configure(engine::Vec2 preferredSize, engine::Vec2 minimumSize, float screenMargin) {
    limits = Limits{.Preferred = preferredSize, .Minimum = minimumSize, .Margin = screenMargin};
    FollowSizes();
}

void RuntimeResponsivePanel::FollowSizes() {
    // The old subscriptions go first, as they may belong to a former parent.
    resizes.Clear();
    for (auto* rect : {&GetRect(), GetRect().ParentRect()}) {
        if (rect)
            resizes += rect->Resized.Subscribe([this] { Apply(); });
    }
    Apply();
}

void RuntimeResponsivePanel::Apply() {
    const auto* parent = GetRect().ParentRect();
    if (!limits || !parent)
        return;
    // With a margin of 24, a parent 800 wide leaves 752. A preferred width of 1180 then becomes
    // 752, but a minimum of 760 wins over the margin.
    const auto available = parent->Size() - 2 * limits->Margin;
    GetRect().SetSize({FittedLength(available.x, limits->Preferred.x, limits->Minimum.x),
                       FittedLength(available.y, limits->Preferred.y, limits->Minimum.y)});
}

}  // namespace quarne::ui
