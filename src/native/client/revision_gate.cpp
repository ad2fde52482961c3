/*
 * Compares the revisions and checksums installed on this side with those a zone announces. `Check`
 * gathers the differences as flags, remembers them for `Info`, and returns an event only if there
 * are some.
 */
#include "native/client/revision_gate.hpp"

#include "base/text.hpp"
#include "native/units.hpp"

namespace quarne::native {
namespace {

// An installed value of 0 means there is nothing to compare: 0 against 7 passes, 5 against 7
// differs.
bool Differs(std::uint64_t installed, std::uint64_t required) {
    return installed != 0 && installed != required;
}

// Letter case is ignored, so `AB12` matches `ab12`.
bool Differs(const std::string& installed, const std::string& required) {
    return !installed.empty() && !base::EqualsIgnoreCase(installed, required);
}

}  // namespace

std::optional<NativeClientEvent> RevisionGate::Check(const protocol::ZoneAccepted& zone) {
    // Starting from 0 makes `Info` show the latest check alone.
    LastMismatch = 0;
    if (Differs(ContentRevision, zone.ContentRevision) || Differs(ContentChecksum, zone.ContentChecksum))
        LastMismatch |= ZELTO_NET_MISMATCH_CONTENT;
    if (Differs(WorldRevision, zone.WorldRevision) || Differs(WorldChecksum, zone.WorldChecksum))
        LastMismatch |= ZELTO_NET_MISMATCH_WORLD;
    if (Differs(MapPackageVersion, zone.MapPackageVersion))
        LastMismatch |= ZELTO_NET_MISMATCH_MAP_VERSION;
    if (Differs(MapChecksum, zone.MapPackageChecksum))
        LastMismatch |= ZELTO_NET_MISMATCH_MAP_CHECKSUM;

    if (LastMismatch == 0)
        return std::nullopt;
    // The event carries the zone's values, not the installed ones.
    return NativeClientEvent{ZELTO_NET_EVENT_UPDATE_REQUIRED, LastMismatch, zone.ContentRevision, zone.WorldRevision,
                             zone.MapPackageVersion};
}

NativeRevisionGateInfo RevisionGate::Info() const {
    return {
        .ContentRevision = ContentRevision,
        .WorldRevision = WorldRevision,
        .MapPackageVersion = MapPackageVersion,
        .ContentChecksumBytes = Gauge(ContentChecksum.size()),
        .WorldChecksumBytes = Gauge(WorldChecksum.size()),
        .MapChecksumBytes = Gauge(MapChecksum.size()),
        .LastMismatchFlags = LastMismatch,
    };
}

}  // namespace quarne::native
