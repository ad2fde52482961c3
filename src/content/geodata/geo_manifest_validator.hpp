#pragma once

#include "content/geodata/geo_manifest.hpp"

#include <string_view>

namespace quarne::content::GeoManifestValidator {

/// Everything that is wrong with a downloaded manifest. A blank expected id matches any location.
std::vector<std::string> Validate(const std::optional<GeoManifest>& manifest, std::string_view expectedLocationId);

/// The number before the first dot of a version.
std::optional<std::int32_t> TryMajor(std::string_view value);

void ValidateFile(const std::optional<GeoFileDescriptor>& file, std::string_view name,
                  std::vector<std::string>& errors);

}  // namespace quarne::content::GeoManifestValidator
