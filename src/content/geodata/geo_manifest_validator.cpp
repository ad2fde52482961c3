/*
 * Gathers the faults of a manifest as readable text instead of stopping at the first, and an empty
 * list means that it is accepted. Validate checks the top-level fields, then passes each required
 * file to ValidateFile, which appends to the same list. Code that unwraps those required files
 * relies on an empty result.
 */
#include "content/geodata/geo_manifest_validator.hpp"

#include "base/format.hpp"
#include "base/text.hpp"

#include <utility>

namespace quarne::content::GeoManifestValidator {
namespace {

constexpr std::int32_t SupportedMajor = 1;
// A SHA-256 digest has 32 bytes, each written as two hex digits.
constexpr std::size_t DigestLength = 64;

bool IsSupported(const std::optional<GeoCoordinateSystem>& axes) {
    return axes && axes->Id == "quarne_world_v1" && axes->HorizontalX == "east" && axes->HorizontalY == "north" &&
           axes->Vertical == "up";
}

bool IsPositivePair(const auto& values) {
    // The size is tested first, so a short list is never indexed.
    return values.size() >= 2 && values[0] > 0 && values[1] > 0;
}

}  // namespace

std::vector<std::string> Validate(const std::optional<GeoManifest>& manifest, std::string_view expectedLocationId) {
    if (!manifest)
        return {"Manifest is null."};
    std::vector<std::string> errors;
    const auto require = [&](bool holds, std::string complaint) {
        if (!holds)
            errors.push_back(std::move(complaint));
    };

    // An unreadable version gives an empty optional, which never equals 1, so "" and "x.1" are
    // refused just as "2.0" is.
    require(TryMajor(manifest->SchemaVersion) == SupportedMajor,
            "Unsupported schema_version: " + manifest->SchemaVersion);
    // A blank id earns one complaint only, not a mismatch as well.
    if (base::IsBlank(manifest->LocationId))
        errors.emplace_back("location_id is required.");
    else if (!base::IsBlank(expectedLocationId))
        require(manifest->LocationId == expectedLocationId, "location_id does not match request.");
    require(!base::IsBlank(manifest->Version), "version is required.");
    require(IsSupported(manifest->Coordinates), "Unsupported coordinate system.");
    require(manifest->Origin.size() >= 2, "origin must contain east/north.");
    require(IsPositivePair(manifest->SizeMeters), "size_meters is invalid.");
    require(IsPositivePair(manifest->HeightResolution), "height_resolution is invalid.");
    require(manifest->Files.has_value(), "files section is required.");
    // The minimap, regions, spawns and surface preview are not checked, so they may be absent from
    // an accepted manifest.
    if (const auto& files = manifest->Files) {
        ValidateFile(files->Heightmap, "heightmap", errors);
        ValidateFile(files->Surface, "surface", errors);
        ValidateFile(files->SurfaceCatalog, "surface_catalog", errors);
        ValidateFile(files->Terrain, "terrain", errors);
    }
    return errors;
}

std::optional<std::int32_t> TryMajor(std::string_view value) {
    // Without a dot, find gives npos and substr takes the whole text: "1.4.2" and "1" both yield
    // 1.
    const auto major = base::TryParseInteger(value.substr(0, value.find('.')));
    // The range check comes before the cast, which would otherwise change a number too large for
    // 32 bits.
    if (!major || !std::in_range<std::int32_t>(*major))
        return std::nullopt;
    return static_cast<std::int32_t>(*major);
}

void ValidateFile(const std::optional<GeoFileDescriptor>& file, std::string_view name,
                  std::vector<std::string>& errors) {
    const auto complain = [&](std::string_view complaint) {
        // Complaints bring their own space or dot: ".path is required." becomes
        // "files.heightmap.path is required."
        errors.push_back(base::Format("files.{0}{1}", name, complaint));
    };
    if (!file) {
        complain(" is required.");
        return;
    }
    if (base::IsBlank(file->Path))
        complain(".path is required.");
    if (file->Bytes <= 0)
        complain(".bytes must be positive.");
    // Only the length is tested here; GeoCacheStore checks the digest's form when it builds a
    // path.
    if (base::IsBlank(file->Sha256) || file->Sha256.size() != DigestLength)
        complain(".sha256 is invalid.");
}

}  // namespace quarne::content::GeoManifestValidator
