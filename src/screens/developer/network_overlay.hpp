#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::engine {
class Engine;
}

namespace quarne::ports {
class IDeveloperToolsPort;
}

namespace quarne::screens {

/// The panel that shows a snapshot of the session, which it renews five times a second.
class NetworkOverlay {
public:
    static constexpr std::size_t MaxLogLines = 18;
    static constexpr double DiagnosticsRefreshIntervalSeconds = 0.2;

    /// Keeps the newest lines that are not blank.
    void NoteStatus(std::string_view message);

    /// For each frame. The snapshot is renewed when the panel appears, and after that when it is due.
    void Update(engine::Engine& engine, const ports::IDeveloperToolsPort* developer, bool visible);
    bool IsVisible() const { return diagnosticsVisible; }
    /// The panel grows with its text. Where the screen is too low for that, the oldest status lines are left out.
    void Draw(engine::Engine& engine) const;

private:
    std::vector<std::string> networkLines;
    std::string cachedDiagnosticsBody = "diagnostics=warming_up";
    /// The status lines as they were at the snapshot.
    std::vector<std::string> cachedNetworkLines;
    double nextDiagnosticsRefreshAt = 0;
    bool diagnosticsVisible = false;
};

}  // namespace quarne::screens
