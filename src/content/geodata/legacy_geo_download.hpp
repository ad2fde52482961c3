#pragma once

#include "content/geodata/geo_cache_store.hpp"
#include "content/geodata/geo_package.hpp"

#include <functional>

namespace quarne::engine {
class HttpClient;
}

namespace quarne::content {

/// Fetches the package of one location from the geodata service, taking from the cache what it can.
struct LegacyGeoDownload {
    engine::HttpClient& Http;
    GeoCacheStore Cache;
    std::string BaseUrl;  ///< Without a closing slash.
    std::string LocationId;
    int TimeoutSeconds = 1;
    std::function<void(float fraction, const std::string& message)> Report;

    /// Raises an error whose message is fit to be shown. This object must outlive the routine.
    engine::RoutineOf<GeoPackage> Run() const;

private:
    struct ProgressBand {
        float From = 0;
        float To = 0;
    };

    engine::RoutineOf<base::Bytes> Obtain(std::string version, GeoFileDescriptor file, int index) const;
    engine::RoutineOf<base::Bytes> Download(std::string path, ProgressBand band) const;
};

}  // namespace quarne::content
