/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it when the
 * owning object goes.
 */
#pragma once

#include "base/errors.hpp"
#include "base/files.hpp"

#include <cstdlib>

namespace quarne::tests {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        auto pattern = (std::filesystem::temp_directory_path() / "quarne-test-XXXXXX").string();
        // mkdtemp replaces the six X in place, so the string holds the real path afterwards.
        if (!mkdtemp(pattern.data()))
            throw base::IoError("Could not create a temporary folder.");
        path = pattern;
    }
    // A copy would remove the same folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const base::Path& Path() const { return path; }
    base::Path operator/(const base::Path& name) const { return path / name; }

private:
    base::Path path;
};

}  // namespace quarne::tests
