/*
 * Keeps two flags for the start-up check and the latest plan snapshot of each channel. Completing
 * works without a preceding begin, and a repeated completion does nothing until a new begin or a
 * reset clears the flag.
 */
#include "content/updates/content_update_runtime_state.hpp"

#include "base/clock.hpp"

namespace quarne::content {

void ContentUpdateRuntimeState::ResetStaticState() {
    inProgress = false;
    completed = false;
    channels.clear();
    StartupCheckFinished.Clear();
}

void ContentUpdateRuntimeState::BeginStartupCheck() {
    inProgress = true;
    completed = false;
}

void ContentUpdateRuntimeState::CompleteStartupCheck() {
    if (completed)
        return;
    // Both flags change before the signal, so a listener that asks already sees the check as
    // completed.
    inProgress = false;
    completed = true;
    StartupCheckFinished.Raise();
}

void ContentUpdateRuntimeState::RecordRemotePlan(ChannelSnapshot snapshot) {
    if (base::IsBlank(snapshot.ManifestChannel))
        return;
    snapshot.ObservedUtc = base::FormatUtcTime("yyyy-MM-ddTHH:mm:ss.fffZ");
    // The key is read before the move empties the snapshot.
    auto& recorded = channels[snapshot.ManifestChannel];
    recorded = std::move(snapshot);
}

std::optional<ContentUpdateRuntimeState::ChannelSnapshot>
ContentUpdateRuntimeState::TryGetChannel(std::string_view manifestChannel) const {
    const auto found = channels.find(manifestChannel);
    return found == channels.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace quarne::content
