/*
 * Turns a content key and a resource path into names to look up. BuildCandidates gives the exact
 * names, BuiltInPaths reshapes those for built-in resources, and LooselyMatches compares only the
 * last part of a path, ignoring case.
 */
#include "content/assets/asset_query.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace quarne::content {
namespace {

std::string WithSlashes(std::string_view name) {
    return base::ReplaceAll(base::Trim(name), "\\", "/");
}

/// Knowing the kind's extension matters, since some have two dots.
std::string_view WithoutExtension(std::string_view path, std::string_view extension) {
    // With the extension ".a.b", "x/y.a.b" becomes "x/y"; cutting at the last dot would leave
    // "x/y.a".
    if (path.ends_with(extension))
        return path.substr(0, path.size() - extension.size());
    // If a slash comes last, the dot belongs to a folder: "v1.2/chair" stays whole.
    const auto last = path.find_last_of("./");
    return last != std::string_view::npos && path[last] == '.' ? path.substr(0, last) : path;
}

// "Assets/Resources/Icons/Axe" gives "Icons/Axe". The match needs a slash before the folder, so a
// path that starts with "Resources/" comes back unchanged.
std::string_view AfterResourcesFolder(std::string_view path) {
    constexpr std::string_view Folder = "/Resources/";
    for (auto rest = path; !rest.empty(); rest.remove_prefix(1)) {
        if (rest.front() == '/' && base::StartsWithIgnoreCase(rest, Folder))
            return rest.substr(Folder.size());
    }
    return path;
}

std::string LooseForm(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return base::ToLower(path.substr(path.rfind('/') + 1));
}

}  // namespace

// For the key "tools.axe" and no path: "tools.axe", "tools/axe", "Icons/tools/axe",
// "Quarne/Content/tools/axe". Blank names and repeats are skipped, so a key without dots is not
// listed twice.
std::vector<std::string> AssetQuery::BuildCandidates() const {
    std::vector<std::string> candidates;
    const auto add = [&](std::string_view name) {
        if (auto candidate = WithSlashes(name); !candidate.empty() && std::ranges::count(candidates, candidate) == 0)
            candidates.push_back(std::move(candidate));
    };
    add(ResourcePath);
    add(ContentKey);
    if (!base::IsBlank(ContentKey)) {
        const auto keyPath = base::ReplaceAll(base::Trim(ContentKey), ".", "/");
        for (const auto* folder : {"", "Icons/", "Quarne/Content/"})
            add(folder + keyPath);
    }
    return candidates;
}

std::vector<std::string> AssetQuery::BuiltInPaths() const {
    std::vector<std::string> paths;
    for (const auto& candidate : BuildCandidates()) {
        const auto path = WithoutExtension(AfterResourcesFolder(candidate), Extension);
        if (const auto trimmed = base::TrimEnd(base::TrimStart(path, '/'), '/'); !base::IsBlank(trimmed))
            paths.emplace_back(trimmed);
    }
    return paths;
}

bool AssetQuery::LooselyMatches(std::string_view fileName) const {
    if (!fileName.ends_with(Extension))
        return false;
    const auto name = LooseForm(WithoutExtension(fileName, Extension));
    const auto path = LooseForm(WithoutExtension(WithSlashes(ResourcePath), Extension));
    const auto key = LooseForm(WithSlashes(ContentKey));
    // The checks for empty matter, since every name ends with and contains the empty string.
    return (!path.empty() && name.ends_with(path)) || (!key.empty() && name.find(key) != std::string::npos);
}

}  // namespace quarne::content
