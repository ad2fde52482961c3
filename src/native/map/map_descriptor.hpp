#pragma once

#include "native/content/content_file.hpp"
#include "native/map/world_layout.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace quarne::native {

inline constexpr std::string_view MapDescriptorName = "map_package.json";
inline constexpr std::uint32_t MapContractVersion = 4;

/// The root of a package's tree of digests: it lists the index files, which list the partition files.
struct MapDescriptor {
    std::uint32_t Contract = 0;
    std::uint64_t WorldRevision = 0;
    std::string GeneratorBuild;
    /// Covers the layout and every file, so equal checksums mean equal ground.
    std::string WorldChecksum;
    /// Covers every other member.
    std::string PackageChecksum;
    WorldLayout World;
    std::vector<ContentFile> Files;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Contract, "contract");
        json.Field(self.WorldRevision, "world_revision");
        json.Field(self.GeneratorBuild, "generator_build");
        json.Field(self.WorldChecksum, "world_checksum");
        json.Field(self.PackageChecksum, "package_checksum");
        json.Field(self.World, "world");
        json.Field(self.Files, "files");
    }

    /// Raises `MapError` unless the text is a complete descriptor that agrees with its checksums.
    static MapDescriptor Parse(std::string_view text);

    /// Computes both checksums.
    void Seal();
};

}  // namespace quarne::native
