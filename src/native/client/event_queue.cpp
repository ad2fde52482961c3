/*
 * Keeps waiting events in one queue for each kind and hands them out in the order they were
 * pushed. `Push` numbers each event, and `TryTake` compares those numbers at the fronts of the
 * wanted queues.
 */
#include "native/client/event_queue.hpp"

#include "native/units.hpp"

#include <bit>

namespace quarne::native {
namespace {

std::size_t CapacityOf(int kind) {
    constexpr std::size_t ForEntities = 65'536;
    constexpr std::size_t ForOthers = 64;
    return (EventBit(kind) & EntityEvents) != 0 ? ForEntities : ForOthers;
}

}  // namespace

void EventQueue::Push(const NativeClientEvent& event) {
    const auto kind = static_cast<int>(event.EventKind);
    // `at` raises for a kind outside the range, before the kind is used as a shift in
    // `CapacityOf`.
    auto& queue = kinds.at(kind - 1);
    if (queue.size() == CapacityOf(kind)) {
        queue.pop_front();
        ++dropped;
    }
    queue.push_back({++pushed, event});
}

std::optional<NativeClientEvent> EventQueue::TryTake(std::uint64_t mask) {
    std::deque<Waiting>* oldest = nullptr;
    // Only the kinds in the mask: the entity events are polled once for each entity, and they are three of eight.
    for (auto wanted = mask & EveryKind; wanted != 0; wanted &= wanted - 1) {
        auto& queue = kinds[std::countr_zero(wanted)];
        if (!queue.empty() && (!oldest || queue.front().Order < oldest->front().Order))
            oldest = &queue;
    }
    if (!oldest)
        return std::nullopt;
    const auto event = oldest->front().Event;
    oldest->pop_front();
    return event;
}

void EventQueue::Discard(std::uint64_t mask) {
    for (int kind = 1; kind <= KindCount; ++kind) {
        if ((mask & EventBit(kind)) != 0)
            kinds[kind - 1].clear();
    }
}

void EventQueue::Report(NativeStats& stats) const {
    stats.ClientEventsDropped = dropped;
    for (int kind = 1; kind <= KindCount; ++kind) {
        // Depth and capacity are added to what `stats` already holds, so both must start at 0.
        stats.ClientEventQueueDepth += Gauge(kinds[kind - 1].size());
        stats.ClientEventQueueCapacity += Gauge(CapacityOf(kind));
    }
}

}  // namespace quarne::native
