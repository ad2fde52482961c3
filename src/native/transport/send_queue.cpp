/*
 * Holds waiting messages in one lane for each Priority, indexed by its numeric value, so the order
 * of the enumerators is the order of sending. Push sets no limit; room is made by TryCoalesce and
 * TryEvictBelow, which the caller tries first.
 */
#include "native/transport/send_queue.hpp"

#include <algorithm>

namespace quarne::native {

bool SendQueue::TryCoalesce(Message& message) {
    if (message.Via.Delivery != DeliveryClass::UnreliableSequenced || message.Via.CoalesceKey == 0)
        return false;
    auto& lane = lanes[static_cast<int>(message.Via.Urgency)];
    const auto outdated = std::ranges::find_if(lane, [&](const Message& waiting) {
        return waiting.Via.Delivery == message.Via.Delivery && waiting.Via.CoalesceKey == message.Via.CoalesceKey;
    });
    // The message is still intact here and can be pushed. On success it is moved from, and takes
    // over the old one's place in line.
    if (outdated == lane.end())
        return false;
    *outdated = std::move(message);
    return true;
}

bool SendQueue::TryEvictBelow(Priority urgency) {
    // Begins with the least urgent lane and stops short of the message's own. Within a lane the
    // oldest unreliable message goes first.
    for (auto level = static_cast<int>(Priority::Background); level > static_cast<int>(urgency); --level) {
        auto& lane = lanes[level];
        const auto spare =
            std::ranges::find_if(lane, [](const Message& each) { return !IsReliable(each.Via.Delivery); });
        if (spare != lane.end()) {
            lane.erase(spare);
            return true;
        }
    }
    return false;
}

void SendQueue::Push(Message message) {
    auto& lane = lanes[static_cast<int>(message.Via.Urgency)];
    lane.push_back(std::move(message));
}

Message SendQueue::Pop() {
    // The queue must not be empty, or this would dereference the end iterator.
    auto& lane = *std::ranges::find_if(lanes, [](const auto& each) { return !each.empty(); });
    auto message = std::move(lane.front());
    lane.pop_front();
    return message;
}

std::size_t SendQueue::Size() const {
    std::size_t size = 0;
    for (const auto& lane : lanes)
        size += lane.size();
    return size;
}

}  // namespace quarne::native
