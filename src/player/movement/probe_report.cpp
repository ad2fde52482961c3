/*
 * Turns a movement probe's findings into text lines, with times counted from the moment the report
 * was constructed. Every line goes through Write; WriteResult first works out how far the observed
 * movement turned away from the expected direction and puts a verdict beside the numbers.
 */
#include "player/movement/probe_report.hpp"

#include "base/format.hpp"
#include "player/movement/movement_diagnostics.hpp"

namespace quarne::player {

namespace {

using engine::Vec3;

// Compared with the squared length of the expected direction but the plain length of the observed
// one, so the limits are 0.001 and 0.000001.
constexpr float Negligible = 0.000001f;
// Degrees.
constexpr float LargestGoodAngle = 15;
constexpr float SmallestWrongAngle = 45;

// Both limits are inclusive: 15 degrees is still OK, 30 is CHECK and 45 is already MISMATCH.
std::string_view VerdictOn(float angle) {
    if (angle <= LargestGoodAngle)
        return "OK";
    return angle >= SmallestWrongAngle ? "MISMATCH" : "CHECK";
}

}  // namespace

ProbeReport::ProbeReport(const base::Path& path, const engine::FrameTime& clock)
    : file(path), time(clock), startedAt(clock.UnscaledNow) {}

void ProbeReport::Write(std::string_view message) {
    file.WriteLine(base::Format("[{0,7:0.000}] {1}", time.UnscaledNow - startedAt, message));
}

void ProbeReport::WriteResult(std::string_view source, std::string_view phase, Vec3 expected, Vec3 observed) {
    // Height is dropped, so that falling or climbing a step changes neither distance nor angle.
    observed.y = 0;
    const float distance = glm::length(observed);
    if (engine::LengthSquared(expected) < Negligible || distance < Negligible) {
        return Write(base::Format("RESULT {0} phase={1} expected={2} observed={3} distance={4:0.000} angle=NA", source,
                                  phase, LevelText(expected), LevelText(observed), distance));
    }

    const Vec3 direction = observed / distance;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float dot = engine::Clamp(glm::dot(glm::normalize(expected), direction), -1, 1);
    const float angle = std::acos(dot) * engine::RadiansToDegrees;
    Write(base::Format("RESULT {0} phase={1} verdict={2} expected={3} observed={4} dir={5} distance={6:0.000} "
                       "dot={7:0.000} angle={8:0.0}deg",
                       source, phase, VerdictOn(angle), LevelText(expected), LevelText(observed), LevelText(direction),
                       distance, dot, angle));
}

}  // namespace quarne::player
