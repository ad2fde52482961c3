#pragma once

#include "native/units.hpp"

namespace quarne::native {

/// The smoothed round-trip time and its variation, after RFC 6298, with bounds that suit a game.
class RoundTrip {
public:
    void AddSample(Time sample) {
        variation = sampleCount == 0 ? sample / 4 : (3 * variation + std::chrono::abs(smoothed - sample)) / 4;
        smoothed = sampleCount == 0 ? sample : (7 * smoothed + sample) / 8;
        ++sampleCount;
    }

    /// 0 before the first sample.
    Time Smoothed() const { return smoothed; }
    std::uint64_t SampleCount() const { return sampleCount; }

    /// How long an acknowledgement may take before its packet counts as lost.
    Time Timeout() const {
        if (sampleCount == 0)
            return FirstTimeout;
        return std::clamp(smoothed + std::max(4 * variation, LeastMargin), ShortestTimeout, LongestTimeout);
    }

    static constexpr Time LongestTimeout = std::chrono::seconds(2);

private:
    static constexpr Time FirstTimeout = std::chrono::milliseconds(250);
    static constexpr Time ShortestTimeout = std::chrono::milliseconds(30);
    /// Leaves the peer its time to acknowledge.
    static constexpr Time LeastMargin = std::chrono::milliseconds(10);

    Time smoothed{};
    Time variation{};
    std::uint64_t sampleCount = 0;
};

}  // namespace quarne::native
