#pragma once

#include "base/files.hpp"
#include "native/content/content_manifest.hpp"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace quarne::native {

/// The steps from what lies in a channel's folder to what its manifest lists.
///
/// The files themselves are the only record that a plan trusts, so wherever an update is cut off, the next plan picks
/// up what is left. Links inside the folder are never followed; they are strangers, and deleted like any other.
class UpdatePlan {
public:
    struct Deletion {
        std::string Path;
        std::uint64_t Bytes = 0;
    };

    UpdatePlan(ContentManifest wanted, base::Path channelFolder);

    const ContentManifest& Manifest() const { return manifest; }
    /// Indexes into the manifest's files.
    const std::vector<std::uint32_t>& Downloads() const { return downloads; }
    const std::vector<Deletion>& Deletions() const { return deletions; }

    /// Moves the downloaded file into place. Raises `InvalidData`, and leaves it alone, if its size or digest is wrong.
    void Install(std::uint32_t downloadIndex, const base::Path& downloaded);

    /// Carries out the deletions and records the version. Raises `InvalidOperation` while a download is missing.
    void Commit();

private:
    void CompareWithFolder();
    void ClearWayForDownloads() const;
    void Delete(const base::Path& path) const;
    bool IsReachedThroughFolders(const base::Path& path) const;
    void RecordVersion() const;

    ContentManifest manifest;
    base::Path folder;
    std::vector<std::uint32_t> downloads;
    std::set<std::uint32_t> missing;  ///< The files of `downloads` that are not installed yet.
    std::vector<Deletion> deletions;
};

}  // namespace quarne::native
