/*
 * Tracks received packet numbers in a bitset that slides along with the newest, to recognise
 * repeats and build acknowledgements. Classify changes nothing, so a number counts as received
 * only after Mark.
 */
#include "native/transport/packet_window.hpp"

namespace quarne::native {

PacketWindow::Novelty PacketWindow::Classify(Sequence sequence) const {
    if (sequence == 0)
        return Novelty::New;
    if (!leaps.Allows(sequence, newest == 0 ? origin : newest))
        return Novelty::FarAhead;
    const auto age = -Lead(sequence, newest);
    if (newest == 0 || age < 0)
        return Novelty::New;
    if (age >= Length)
        return Novelty::TooOld;
    return received[age] ? Novelty::Repeated : Novelty::New;
}

void PacketWindow::Mark(Sequence sequence) {
    if (sequence == 0)
        return;
    leaps.Reset();
    const auto lead = newest == 0 ? Length : Lead(sequence, newest);
    if (lead > 0) {
        received <<= lead;
        newest = sequence;
    }
    received.set(newest - sequence);
}

Acknowledgement PacketWindow::Summary() const {
    // Without this mask, older bits would make to_ullong throw. With 10, 9 and 7 received, the
    // result is 10 with bits 0 and 2.
    const std::bitset<Length> reach(~std::uint64_t{0});
    return {newest, (received >> 1 & reach).to_ullong()};
}

}  // namespace quarne::native
