/*
 * Checks a file on disk against a listed size and digest, and answers with false where reading
 * fails.
 */
#include "native/content/content_file.hpp"

#include "base/errors.hpp"
#include "base/sha256.hpp"
#include "base/text.hpp"

namespace quarne::native {

bool FileHasSize(const base::Path& path, std::uint64_t bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size == bytes;
}

bool FileMatches(const base::Path& path, std::uint64_t bytes, std::string_view sha256) {
    try {
        // The size is compared first, which spares hashing a file that cannot match.
        return FileHasSize(path, bytes) && base::EqualsIgnoreCase(base::Sha256::OfFile(path), sha256);
    } catch (const base::IoError&) {
        return false;
    }
}

}  // namespace quarne::native
