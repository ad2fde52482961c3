#pragma once

#include "native/zelto_network.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

namespace quarne::native {

constexpr std::uint64_t EventBit(int kind) {
    return std::uint64_t{1} << (kind - 1);
}

inline constexpr std::uint64_t EveryEvent = ~std::uint64_t{0};
inline constexpr std::uint64_t EntityEvents = EventBit(ZELTO_NET_EVENT_ENTITY_ENTERED) |
                                              EventBit(ZELTO_NET_EVENT_ENTITY_CHANGED) |
                                              EventBit(ZELTO_NET_EVENT_ENTITY_LEFT);

/// The events that wait for the caller. Each kind has room of its own, so one that nobody polls crowds out no other.
class EventQueue {
public:
    /// A kind that is full loses its oldest event.
    void Push(const NativeClientEvent& event);
    /// The oldest event of the kinds in the mask.
    std::optional<NativeClientEvent> TryTake(std::uint64_t mask);
    void Discard(std::uint64_t mask);
    void Report(NativeStats& stats) const;

private:
    static constexpr int KindCount = ZELTO_NET_EVENT_UPDATE_REQUIRED;
    static constexpr std::uint64_t EveryKind = (std::uint64_t{1} << KindCount) - 1;

    struct Waiting {
        std::uint64_t Order = 0;
        NativeClientEvent Event{};
    };

    std::array<std::deque<Waiting>, KindCount> kinds;
    std::uint64_t pushed = 0;
    std::uint64_t dropped = 0;
};

}  // namespace quarne::native
