#include "base/bytes.hpp"
#include "native/content/content_manifest.hpp"

#include <cstdlib>

using namespace quarne;

namespace {

void ParseAndCheck(const std::string& text) {
    try {
        for (const auto& file : native::ContentManifest::Parse(text, "map").Files) {
            const auto path = (base::Path("/channel") / file.Path).lexically_normal().string();
            if (path != "/channel/" + file.Path || file.Path == native::InstalledStateName || file.Bytes < 0)
                std::abort();
        }
    } catch (const native::ManifestError&) {  // NOLINT(bugprone-empty-catch): the one permitted way to refuse.
    }
}

}  // namespace

/// Whatever a manifest says, a path that it gets through is plain and stays inside the channel.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(base::AsText({data, size}));
    ParseAndCheck(input);
    // Chance alone would take long to spell a whole manifest, so the input also goes where the path belongs.
    ParseAndCheck(R"({"schema": 1, "channel": "map", "version": "1", "files": [{"bytes": 1, "sha256": ")" +
                  std::string(64, '0') + R"(", "path": ")" + input + "\"}]}");
    return 0;
}
