#pragma once

#include "base/files.hpp"
#include "engine/scene/frame_time.hpp"
#include "engine/scene/math.hpp"

namespace quarne::player {

/// The file that a movement probe writes. Each line is stamped with the seconds since the start and flushed at once.
class ProbeReport {
public:
    /// Raises `IoError` when the file cannot be created.
    ProbeReport(const base::Path& path, const engine::FrameTime& clock);

    /// Never raises, since the session's events write here too: see `HasFailed`.
    void Write(std::string_view message);
    /// Compares two level directions and gives a verdict.
    void WriteResult(std::string_view source, std::string_view phase, engine::Vec3 expected, engine::Vec3 observed);
    bool HasFailed() const { return file.HasFailed(); }

private:
    base::LineFile file;
    const engine::FrameTime& time;
    double startedAt;
};

}  // namespace quarne::player
