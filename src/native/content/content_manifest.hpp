#pragma once

#include "base/errors.hpp"
#include "native/content/content_file.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace quarne::native {

/// Why a manifest is rejected. The numbers are those of `zelto_net_content_plan_open`.
enum class ManifestFault : std::uint32_t { None, Json, Schema, Channel, Version, Files, File, Path };

class ManifestError : public base::InvalidData {
public:
    explicit ManifestError(ManifestFault reason);

    ManifestFault Reason;
};

/// What a channel holds at one version.
struct ContentManifest {
    static constexpr std::int64_t CurrentSchema = 1;

    std::int64_t Schema = CurrentSchema;
    std::string Channel;
    std::string Version;
    std::vector<ContentFile> Files;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Schema, "schema");
        json.Field(self.Channel, "channel");
        json.Field(self.Version, "version");
        json.Field(self.Files, "files");
    }

    /// Raises `ManifestError`. Every path of the result is in its one plain form, with "/" between its segments.
    static ContentManifest Parse(std::string_view text, std::string_view expectedChannel);
};

inline constexpr std::string_view ManifestName = "manifest.json";

/// Lists every file below the folder in its "manifest.json", which makes the folder a channel that can be served.
/// The version is taken from the files' digests, so it changes exactly when they do.
void PublishChannel(const base::Path& folder, std::string_view channel);

}  // namespace quarne::native
