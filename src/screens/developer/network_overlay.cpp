/*
 * Gathers status lines and shows them beneath a text snapshot in a panel that takes no pointer
 * input. Update stores the visibility and copies the live data into a cache when a refresh is due.
 * Draw takes its text from that cache alone, so the panel stays the same between refreshes.
 * NoteStatus fills the live list whether or not the panel shows.
 */
#include "screens/developer/network_overlay.hpp"

#include "base/text.hpp"
#include "engine/scene/engine.hpp"
#include "screens/developer/developer_style.hpp"
#include "screens/developer/network_snapshot.hpp"

#include <algorithm>
#include <utility>

namespace quarne::screens {
namespace {

constexpr engine::Vec2 PanelSize{860, 540};
constexpr float ScreenMargin = 16;
constexpr float HeaderHeight = 44;
constexpr float FooterHeight = 10;
/// All of the panel's height that is not lines of text.
constexpr float FrameHeight =
    HeaderHeight + developer_style::Body.Padding.Top + developer_style::Body.Padding.Bottom + FooterHeight;

}  // namespace

void NetworkOverlay::NoteStatus(std::string_view message) {
    if (base::IsBlank(message))
        return;
    // Lines stand in order of arrival, so the front one is the oldest, and dropping it first keeps
    // the list within MaxLogLines.
    if (networkLines.size() == MaxLogLines)
        networkLines.erase(networkLines.begin());
    networkLines.emplace_back(base::Trim(message));
}

void NetworkOverlay::Update(engine::Engine& engine, const ports::IDeveloperToolsPort* developer, bool visible) {
    // Stored ahead of the early return so that hiding takes effect at once. The old value lets a
    // panel that has just appeared refresh before its due time.
    const bool wasVisible = std::exchange(diagnosticsVisible, visible);
    const double now = engine.Time().UnscaledNow;
    if (!visible || (wasVisible && now < nextDiagnosticsRefreshAt))
        return;
    nextDiagnosticsRefreshAt = now + DiagnosticsRefreshIntervalSeconds;
    cachedDiagnosticsBody = BuildNetworkSnapshot(engine, developer);
    // Without a port the snapshot has no heading for these lines, so none are cached, while
    // networkLines itself stays as it is.
    cachedNetworkLines = developer ? networkLines : std::vector<std::string>();
}

void NetworkOverlay::Draw(engine::Engine& engine) const {
    using developer_style::Row;
    if (!diagnosticsVisible)
        return;
    auto& overlay = engine.Service<engine::Overlay>();
    const auto safeArea = overlay.SafeArea();
    const auto room = safeArea.Size - 2 * ScreenMargin;
    engine::Rect panel{safeArea.Position + ScreenMargin, glm::min(room, PanelSize)};

    // Measure counts the style's vertical padding, which FrameHeight already holds once for the
    // whole label, so it is taken off each piece of text.
    const auto heightOf = [&, width = Row(panel, 0, 0).Size.x](std::string_view text) {
        return overlay.Measure(text, developer_style::Body, width).y - developer_style::Body.Padding.Total().y;
    };
    float height = FrameHeight + heightOf(cachedDiagnosticsBody);
    std::string events;
    // Goes from newest to oldest and stops at the first line that does not fit, which leaves an
    // unbroken run of the latest ones. Inserting each at the front restores the order of arrival.
    for (auto line = cachedNetworkLines.rbegin(); line != cachedNetworkLines.rend(); ++line) {
        const float grown = height + heightOf(*line);
        if (grown > room.y)
            break;
        height = grown;
        events.insert(0, '\n' + *line);
    }
    // The lower bound is already limited to the room, so the bounds cannot cross. With 1000 of
    // room, a height of 400 gives 540, 700 stays 700 and 1200 gives 1000.
    panel.Size.y = std::clamp(height, panel.Size.y, room.y);

    overlay.Window("ZeltoNetworkDebug", panel, {.TakesPointer = false}, [&] {
        overlay.Label(Row(panel, /*top=*/10, /*height=*/28), "ZELTO NETWORK DEBUG  [hold Tab]", developer_style::Title);
        overlay.Label(Row(panel, HeaderHeight, panel.Size.y - HeaderHeight - FooterHeight),
                      cachedDiagnosticsBody + events, developer_style::Body);
    });
}

}  // namespace quarne::screens
