#pragma once

#include "base/errors.hpp"

#include <cstdint>

namespace quarne::native {

/// Why a package is refused. The numbers are those of `zelto_net_map_open`.
enum class MapFault : std::uint32_t {
    None,
    Io,
    Json,
    Contract,
    Fence,
    Files,
    Path,
    Descriptor,
    Required,
    WorldManifest
};

class MapError : public base::InvalidData {
public:
    MapError(MapFault reason, const std::string& message) : InvalidData(message), Reason(reason) {}

    MapFault Reason;
};

}  // namespace quarne::native
