#include "screens/developer/network_overlay.hpp"

#include "base/text.hpp"
#include "engine/scene/engine.hpp"
#include "screens/developer/developer_style.hpp"
#include "screens/developer/network_snapshot.hpp"

#include <utility>

namespace quarne::screens {
namespace {

constexpr engine::Vec2 PanelSize{860, 540};
constexpr float ScreenMargin = 16;
constexpr float HeaderHeight = 44;
constexpr float FooterHeight = 10;

}  // namespace

void NetworkOverlay::NoteStatus(std::string_view message) {
    if (base::IsBlank(message))
        return;
    if (networkLines.size() == MaxLogLines)
        networkLines.erase(networkLines.begin());
    networkLines.emplace_back(base::Trim(message));
}

void NetworkOverlay::Update(engine::Engine& engine, const ports::IDeveloperToolsPort* developer, bool visible) {
    const bool wasVisible = std::exchange(diagnosticsVisible, visible);
    const double now = engine.Time().UnscaledNow;
    if (!visible || (wasVisible && now < nextDiagnosticsRefreshAt))
        return;
    nextDiagnosticsRefreshAt = now + DiagnosticsRefreshIntervalSeconds;
    cachedDiagnosticsBody = BuildNetworkSnapshot(engine, developer, networkLines);
}

void NetworkOverlay::Draw(engine::Engine& engine) const {
    using developer_style::Row;
    if (!diagnosticsVisible)
        return;
    auto& overlay = engine.Service<engine::Overlay>();
    const auto safeArea = overlay.SafeArea();
    const engine::Rect panel{safeArea.Position + ScreenMargin, glm::min(safeArea.Size - 2 * ScreenMargin, PanelSize)};
    overlay.Window("ZeltoNetworkDebug", panel, {.TakesPointer = false}, [&] {
        overlay.Label(Row(panel, /*top=*/10, /*height=*/28), "ZELTO NETWORK DEBUG  [hold Tab]", developer_style::Title);
        overlay.Label(Row(panel, HeaderHeight, panel.Size.y - HeaderHeight - FooterHeight), cachedDiagnosticsBody,
                      developer_style::Body);
    });
}

}  // namespace quarne::screens
