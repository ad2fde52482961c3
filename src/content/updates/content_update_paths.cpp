/*
 * Turns channel names and relative names into absolute paths below the data folder, and reads
 * which version a channel has installed. The path functions build on each other: the content root,
 * then the channel's folder, then a file in it. Text from outside is rewritten on the way, channel
 * names by `Sanitize` and relative paths by `NormalizeRelative`.
 */
#include "content/updates/content_update_paths.hpp"

#include "base/errors.hpp"
#include "base/json_record.hpp"
#include "base/text.hpp"
#include "engine/scene/engine.hpp"

#include <algorithm>

namespace quarne::content {
namespace {

struct InstalledState {
    std::string Version;

    static void Describe(auto& self, auto& json) { json.Field(self.Version, "version"); }
};

}  // namespace

base::Path ContentUpdatePaths::Root(const engine::Engine& engine) {
    return std::filesystem::absolute(engine.DataFolder() / "QuarneGame" / "Content").lexically_normal();
}

base::Path ContentUpdatePaths::ChannelRoot(const engine::Engine& engine, std::string_view channel) {
    return Root(engine) / Sanitize(channel);
}

base::Path ContentUpdatePaths::StatePath(const engine::Engine& engine, std::string_view channel) {
    return ChannelRoot(engine, channel) / "installed-state.json";
}

base::Path ContentUpdatePaths::FilePath(const engine::Engine& engine, std::string_view channel,
                                        std::string_view relativePath) {
    // The closing separator keeps out a sibling whose name merely begins with the channel's.
    const auto root = (ChannelRoot(engine, channel) / "").lexically_normal();
    // Folding `..` comes before the test, which compares plain text. With the root `/d/maps/`,
    // `a/../b` becomes `/d/maps/b` and passes, while `../mapsx/b` becomes `/d/mapsx/b` and raises.
    auto full = (root / NormalizeRelative(relativePath)).lexically_normal();
    if (!full.native().starts_with(root.native()))
        throw base::IoError("Content path escapes channel root: " + std::string(relativePath));
    return full;
}

base::Path ContentUpdatePaths::MapFile(const engine::Engine& engine, std::string_view locationId,
                                       std::string_view relativePath) {
    return FilePath(engine, MapChannel(Sanitize(locationId)), relativePath);
}

std::string ContentUpdatePaths::MapChannel(std::string_view locationId) {
    // The identifier is trimmed before the prefix goes on, since trimming the whole name later
    // would not reach a space in its middle: " 12 " gives "maps-12".
    return std::string("maps-").append(base::Trim(locationId));
}

base::Path ContentUpdatePaths::MapMarker(const engine::Engine& engine, std::string_view locationId) {
    return ChannelRoot(engine, MapChannel(locationId)) / "map_package.json";
}

std::string ContentUpdatePaths::Sanitize(std::string_view value) {
    if (base::IsBlank(value))
        return "default";
    std::string name(value);
    // A slash would split the name into two folders, so "a/b" becomes "a_b".
    std::ranges::replace_if(name, [](char character) { return character == '/' || character == '\0'; }, '_');
    return std::string(base::Trim(name));
}

std::string ContentUpdatePaths::NormalizeRelative(std::string_view value) {
    // Leading slashes have to go, because appending an absolute path to a root replaces the root.
    // Backslashes are converted first, so that a leading one is dropped too: "\a\b" gives "a/b".
    return std::string(base::TrimStart(base::ReplaceAll(value, "\\", "/"), '/'));
}

std::string ReadInstalledVersion(const engine::Engine& engine, std::string_view storageChannel) {
    const auto path = ContentUpdatePaths::StatePath(engine, storageChannel);
    if (!base::FileExists(path))
        return "MISSING";
    try {
        const auto text = base::ReadText(path);
        // An empty file or a JSON `null` counts as a state without a version and ends as
        // "UNKNOWN"; only text that raises an error ends as "INVALID".
        const bool holdsNothing = base::IsBlank(text) || base::Trim(text) == "null";
        const auto state = holdsNothing ? InstalledState() : base::FromJson<InstalledState>(text);
        return base::IsBlank(state.Version) ? "UNKNOWN" : state.Version;
    } catch (const base::Error&) {
        return "INVALID";
    }
}

}  // namespace quarne::content
