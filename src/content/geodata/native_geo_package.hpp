#pragma once

#include "content/geodata/geo_package.hpp"

namespace quarne::content {

class NativeInstalledMap;
class ServerContentCatalog;

/// The package that stands for the mounted map. It describes the world and its surfaces; the terrain then takes
/// heights from the map itself.
GeoPackage BuildCompatibilityPackage(const NativeInstalledMap& map, const std::string& locationId,
                                     const ServerContentCatalog* content);

/// The surfaces of the content catalogue or, when it lacks surface 0, a stand-in for every possible terrain class.
SurfaceCatalog BuildNativeSurfaceCatalog(const ServerContentCatalog* content);

}  // namespace quarne::content
