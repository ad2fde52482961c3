/*
 * Brings a channel's folder to the state that a manifest lists. The constructor compares the two,
 * which yields the downloads and deletions, and already removes whatever blocks the folders of a
 * download. `Install` then takes the downloads in any order, and a mark file lies in the folder
 * from the first one until none is missing. `Commit` comes last: it needs `missing` to be empty,
 * deletes the strangers and records the version.
 */
#include "native/content/update_plan.hpp"

#include "base/format.hpp"
#include "base/json_record.hpp"

#include <map>

namespace quarne::native {
namespace {

namespace fs = std::filesystem;

// The content of the state file. It is written for the record; the comparison of the files does
// not consult it.
struct InstalledState {
    std::string Channel;
    std::string Version;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Channel, "channel");
        json.Field(self.Version, "version");
    }
};

struct LocalFile {
    bool IsRegular = false;
    std::uint64_t Bytes = 0;
};

bool IsRealFolder(const base::Path& path) {
    // `symlink_status` looks at the link itself, so a link to a folder does not count as one. A
    // missing path gives false.
    return fs::is_directory(fs::symlink_status(path));
}

/// Everything but folders, by relative path. A link is listed as itself.
std::map<std::string, LocalFile> ListFolder(const base::Path& folder) {
    std::map<std::string, LocalFile> files;
    if (!fs::exists(folder))
        return files;
    // By default the iterator does not descend into linked folders, so nothing behind a link is
    // listed.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        const bool isRegular = fs::is_regular_file(status);
        if (!fs::is_directory(status))
            files[entry.path().lexically_relative(folder).string()] = {isRegular, isRegular ? entry.file_size() : 0};
    }
    return files;
}

}  // namespace

UpdatePlan::UpdatePlan(ContentManifest wanted, base::Path channelFolder)
    : manifest(std::move(wanted)), folder(std::move(channelFolder)) {
    CompareWithFolder();
    // `missing` shrinks with each installation, while `downloads` stays fixed because the caller's
    // indexes are positions in it.
    missing.insert(downloads.begin(), downloads.end());
    ClearWayForDownloads();
    // The last update may have been cut off between its last file and taking the mark away.
    if (missing.empty())
        fs::remove(folder / UnfinishedUpdateName);
}

// The index counts within `downloads`, not within the manifest: with downloads {2, 5}, index 1
// means the manifest's file 5.
void UpdatePlan::Install(std::uint32_t downloadIndex, const base::Path& downloaded) {
    if (downloadIndex >= downloads.size())
        throw base::ArgumentOutOfRange("downloadIndex");
    const auto& file = manifest.Files[downloads[downloadIndex]];
    // The link is ruled out separately, since size and digest would be those of its target while
    // the link itself would be moved into place.
    if (fs::is_symlink(downloaded) || !FileMatches(downloaded, file.Bytes, file.Sha256))
        throw base::InvalidData(base::Format("The download of '{0}' has the wrong size or digest.", file.Path));

    // The mark must exist before the first file is replaced, so that an interruption at any later
    // point can be seen.
    if (!base::FileExists(folder / UnfinishedUpdateName))
        base::WriteAtomically(folder / UnfinishedUpdateName, manifest.Version);
    const auto target = folder / file.Path;
    base::CreateFolder(target.parent_path());
    // A parsed manifest lists nothing below the path of a file, so a folder here holds only
    // strangers. `Commit` later skips their deletions, as their parent is no longer a folder.
    if (IsRealFolder(target))
        fs::remove_all(target);
    base::ReplaceFile(downloaded, target);

    // Erased only after the replacement, so a failure above leaves the file missing and it can be
    // installed again.
    missing.erase(downloads[downloadIndex]);
    if (missing.empty())
        fs::remove(folder / UnfinishedUpdateName);
}

void UpdatePlan::Commit() {
    if (!missing.empty())
        throw base::InvalidOperation(
            base::Format("'{0}' is not installed yet.", manifest.Files[*missing.begin()].Path));
    for (const auto& deletion : deletions)
        Delete(deletion.Path);
    // Recorded last, so a deletion that raises an error leaves the new version unrecorded.
    RecordVersion();
}

void UpdatePlan::CompareWithFolder() {
    auto local = ListFolder(folder);
    // The two bookkeeping files are taken out, or they would be deleted as strangers.
    local.erase(std::string(InstalledStateName));
    local.erase(std::string(UnfinishedUpdateName));
    for (std::uint32_t index = 0; index < manifest.Files.size(); ++index) {
        const auto& file = manifest.Files[index];
        // Extracting also removes a file that differs, as its download will replace it. What
        // remains in `local` is what the manifest does not list.
        const auto present = local.extract(file.Path);
        if (!present || !present.mapped().IsRegular || !FileMatches(folder / file.Path, file.Bytes, file.Sha256))
            downloads.push_back(index);
    }
    for (const auto& [path, file] : local)
        deletions.push_back({path, file.Bytes});
}

/// A dropped file or a link that stands where a download needs a folder cannot wait for the commit: the caller
/// writes the download beside its target, and would fail or write outside the channel.
void UpdatePlan::ClearWayForDownloads() const {
    for (const auto index : downloads) {
        // For "a/b/c" this tries "a/b" and then "a". If "a" is a link, the first call does nothing
        // and the second removes the link.
        for (auto parent = base::Path(manifest.Files[index].Path).parent_path(); !parent.empty();
             parent = parent.parent_path())
            Delete(parent);
    }
}

/// Deletes a file or a link, and the folders that it leaves empty. A folder of that name stays.
void UpdatePlan::Delete(const base::Path& path) const {
    // The parents are checked first, because removing a path below a link would reach outside the
    // channel. A path that is already gone ends here too.
    if (!IsReachedThroughFolders(path) || IsRealFolder(folder / path) || !fs::remove(folder / path))
        return;
    std::error_code notEmpty;
    auto parent = path.parent_path();
    // Removing a folder that still holds something fails, which ends the climb without an
    // exception. The path is relative, so the climb stops before the channel's own folder.
    while (!parent.empty() && fs::remove(folder / parent, notEmpty))
        parent = parent.parent_path();
}

bool UpdatePlan::IsReachedThroughFolders(const base::Path& path) const {
    auto walked = folder;
    for (const auto& segment : path.parent_path()) {
        // For "a/b/c" the folders "a" and "a/b" are tested. A path without a parent passes.
        if (!IsRealFolder(walked /= segment))
            return false;
    }
    return true;
}

void UpdatePlan::RecordVersion() const {
    const auto path = folder / InstalledStateName;
    const auto state = base::ToJson(InstalledState{manifest.Channel, manifest.Version});
    // An unchanged record is not written again.
    if (!base::FileExists(path) || base::ReadText(path) != state)
        base::WriteAtomically(path, state);
}

}  // namespace quarne::native
