/*
 * Compares file content with the length and SHA-256 digest of its descriptor. Matches gives a
 * plain yes or no, while ValidateAsync makes the same two checks on the task pool and names the
 * one that failed.
 */
#include "content/geodata/geo_integrity.hpp"

#include "base/format.hpp"
#include "base/sha256.hpp"
#include "base/text.hpp"

namespace quarne::content::GeoIntegrity {

bool HasExpectedLength(base::ByteSpan data, std::int64_t expectedBytes) {
    // The signed size makes a negative expected length a plain mismatch.
    return std::ssize(data) == expectedBytes;
}

bool MatchesSha256(base::ByteSpan data, std::string_view expectedSha256) {
    return base::EqualsIgnoreCase(base::Sha256::Of(data), expectedSha256);
}

bool Matches(base::ByteSpan data, const GeoFileDescriptor& descriptor) {
    // The length goes first, so content of the wrong size is never hashed.
    return HasExpectedLength(data, descriptor.Bytes) && MatchesSha256(data, descriptor.Sha256);
}

engine::Task<void> ValidateAsync(engine::TaskPool& pool, base::Bytes data, GeoFileDescriptor descriptor) {
    return pool.Run([bytes = std::move(data), file = std::move(descriptor)](const std::stop_token&) {
        if (!HasExpectedLength(bytes, file.Bytes))
            throw base::InvalidOperation(
                base::Format("Size mismatch for {0}: {1} != {2}.", file.Path, bytes.size(), file.Bytes));
        if (!MatchesSha256(bytes, file.Sha256))
            throw base::InvalidOperation("SHA-256 mismatch for " + file.Path + ".");
    });
}

}  // namespace quarne::content::GeoIntegrity
