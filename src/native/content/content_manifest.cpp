/*
 * Reads a channel's manifest from JSON and writes one for a folder. `Parse` checks the members in
 * a fixed order and stops at the first fault, which the raised `ManifestError` carries. Each
 * listed path is brought to one plain form before the paths are compared with each other.
 * `PublishChannel` goes the other way: it hashes the files of a folder, derives the version from
 * the list and writes the manifest last.
 */
#include "native/content/content_manifest.hpp"

#include "base/format.hpp"
#include "base/json_record.hpp"
#include "base/sha256.hpp"
#include "base/text.hpp"

#include <algorithm>
#include <set>

namespace quarne::native {
namespace {

constexpr std::size_t VersionDigits = 12;

void Require(bool condition, ManifestFault fault) {
    if (!condition)
        throw ManifestError(fault);
}

// Text that is no JSON and JSON whose root is no object end in the same fault.
base::Json ParseObject(std::string_view text) {
    try {
        if (auto json = base::Json::Parse(text); json.As<base::Json::Object>())
            return json;
    } catch (const base::InvalidData&) {
        throw ManifestError(ManifestFault::Json);
    }
    throw ManifestError(ManifestFault::Json);
}

// The result points into `object`, which must outlive it. A missing member and one of another type
// raise the same fault.
template <class T>
const T& Member(const base::Json& object, std::string_view name, ManifestFault fault) {
    const auto* member = object.Find(name);
    const auto* value = member ? member->As<T>() : nullptr;
    if (!value)
        throw ManifestError(fault);
    return *value;
}

/// Drops empty and "." segments, so that one file cannot be listed twice under two spellings.
std::string PlainPath(std::string_view listed) {
    // Backslashes are turned first, so that the checks below see a single kind of separator. For
    // example, "a\.//b" becomes "a/.//b", splits into "a", ".", "" and "b", and is returned as
    // "a/b".
    const auto path = base::ReplaceAll(listed, "\\", "/");
    // This has to come before the empty segments are dropped, or "/a" would pass as "a".
    Require(!path.starts_with('/') && !path.ends_with('/') && path.find('\0') == std::string::npos,
            ManifestFault::Path);

    auto segments = base::Split(path, '/');
    std::erase_if(segments, [](const std::string& segment) { return segment.empty() || segment == "."; });
    // A ".." is refused and not resolved, and a path such as "./." has no segments left.
    Require(!segments.empty() && std::ranges::count(segments, "..") == 0, ManifestFault::Path);

    const bool hasSchemeOrDrive = segments.front().find(':') != std::string::npos;
    // The state file's temporary files begin with its name.
    const bool isReserved = base::StartsWithIgnoreCase(segments.front(), InstalledStateName) ||
                            base::EqualsIgnoreCase(segments.back(), InstalledStateName) ||
                            base::EndsWithIgnoreCase(segments.back(), ".part");
    Require(!hasSchemeOrDrive && !isReserved && !base::IsBlank(path), ManifestFault::Path);
    return base::Join(segments, "/");
}

ContentFile ParseFile(const base::Json& json) {
    Require(json.As<base::Json::Object>() != nullptr, ManifestFault::File);
    ContentFile file{.Path = PlainPath(Member<std::string>(json, "path", ManifestFault::Path)),
                     .Bytes = Member<std::int64_t>(json, "bytes", ManifestFault::File),
                     .Sha256 = Member<std::string>(json, "sha256", ManifestFault::File)};
    Require(file.Bytes >= 0 && base::Sha256::IsDigest(file.Sha256), ManifestFault::File);
    return file;
}

/// No path may be listed twice, whether as a file again or as the folder of another.
void RequireDistinctPaths(const std::vector<ContentFile>& files) {
    // The set holds views into the strings of `files`, so the vector must not change while it is
    // in use.
    std::set<std::string_view> paths;
    for (const auto& file : files)
        Require(paths.insert(file.Path).second, ManifestFault::Path);
    // A second pass is needed because a file may be listed before or after the path that conflicts
    // with it. For "a/b/c" it looks up "a" and "a/b", and finding either as a file is a fault.
    for (const auto path : paths) {
        for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1))
            Require(!paths.contains(path.substr(0, slash)), ManifestFault::Path);
    }
}

}  // namespace

ManifestError::ManifestError(ManifestFault reason)
    : InvalidData(base::Format("The content manifest is rejected: {0}.", reason)), Reason(reason) {}

ContentManifest ContentManifest::Parse(std::string_view text, std::string_view expectedChannel) {
    const auto json = ParseObject(text);
    ContentManifest manifest;
    // The schema is checked before the other members are read. The result's own `Schema` keeps its
    // default, which is the same number.
    Require(Member<std::int64_t>(json, "schema", ManifestFault::Schema) == CurrentSchema, ManifestFault::Schema);
    manifest.Channel = Member<std::string>(json, "channel", ManifestFault::Channel);
    Require(manifest.Channel == expectedChannel, ManifestFault::Channel);
    manifest.Version = Member<std::string>(json, "version", ManifestFault::Version);
    Require(!base::IsBlank(manifest.Version), ManifestFault::Version);
    for (const auto& file : Member<base::Json::Array>(json, "files", ManifestFault::Files))
        manifest.Files.push_back(ParseFile(file));
    RequireDistinctPaths(manifest.Files);
    return manifest;
}

void PublishChannel(const base::Path& folder, std::string_view channel) {
    ContentManifest manifest{.Channel = std::string(channel)};
    base::CreateFolder(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The generic form has "/" between the segments on every platform, as the manifest needs
        // it.
        const auto path = entry.path().lexically_relative(folder).generic_string();
        // Only the manifest at the top of the folder is left out; a file of that name in a
        // subfolder is listed.
        if (entry.is_regular_file() && path != ManifestName)
            manifest.Files.push_back(
                {path, static_cast<std::int64_t>(entry.file_size()), base::Sha256::OfFile(entry.path())});
    }
    // The file system gives its entries in no fixed order. Without sorting, the same files could
    // yield different versions.
    std::ranges::sort(manifest.Files, {}, &ContentFile::Path);
    // The version is the first 12 characters of the digest over the list, which holds paths, sizes
    // and digests. A renamed file therefore changes it too.
    manifest.Version = base::Sha256::Of(base::AsBytes(base::ToJson(manifest.Files))).substr(0, VersionDigits);
    base::WriteAtomically(folder / ManifestName, base::ToJson(manifest));
}

}  // namespace quarne::native
