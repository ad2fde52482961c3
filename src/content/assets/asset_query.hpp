#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarne::content {

/// The names under which a piece of content may be filed.
struct AssetQuery {
    std::string_view ContentKey;
    std::string_view ResourcePath;
    /// That of the wanted kind of asset, with its dot.
    std::string_view Extension;

    /// Up to five exact names, the likeliest first.
    std::vector<std::string> BuildCandidates() const;

    /// The candidates as paths of built-in resources: without an extension, and from after a "Resources" folder.
    std::vector<std::string> BuiltInPaths() const;

    /// The last resort in a bundle: whether a file is of the wanted kind, and its own name ends like the resource
    /// path's or contains the whole key.
    bool LooselyMatches(std::string_view fileName) const;
};

}  // namespace quarne::content
