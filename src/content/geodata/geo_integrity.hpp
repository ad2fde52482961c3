#pragma once

#include "base/bytes.hpp"
#include "content/geodata/geo_manifest.hpp"
#include "engine/scene/task.hpp"

namespace quarne::content::GeoIntegrity {

bool HasExpectedLength(base::ByteSpan data, std::int64_t expectedBytes);

/// The digest may be written in either case.
bool MatchesSha256(base::ByteSpan data, std::string_view expectedSha256);

/// Both of the above.
bool Matches(base::ByteSpan data, const GeoFileDescriptor& descriptor);

/// The task raises `InvalidOperation` for a wrong length or digest.
engine::Task<void> ValidateAsync(engine::TaskPool& pool, base::Bytes data, GeoFileDescriptor descriptor);

}  // namespace quarne::content::GeoIntegrity
