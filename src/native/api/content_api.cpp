/*
 * Lets a C caller carry out a content update step by step. Opening parses a manifest and builds an
 * `UpdatePlan` for a root directory, which then lives in the handle table until it is closed. In
 * between, the caller reads the plan's files, downloads and deletions by index, hands in
 * downloaded files and commits. Texts leave through `TextOut`, and errors become statuses in
 * `Guarded`.
 */
#include "base/bytes.hpp"
#include "native/api/handle_table.hpp"
#include "native/content/update_plan.hpp"

#include <limits>

using namespace quarne;
using namespace quarne::native;

namespace {

std::int32_t WithPlan(std::uint64_t plan, auto&& body) {
    // The pointer from `Get` lives until the body has returned, so closing the plan on another
    // thread cannot destroy it midway.
    return Guarded([&] { return body(*Handles<UpdatePlan>().Get(plan)); });
}

template <class T>
const T& ItemAt(const std::vector<T>& items, std::uint32_t index) {
    // Valid indexes run from 0 to the size less one, so an empty list refuses every index.
    if (index >= items.size())
        throw base::ArgumentOutOfRange("index");
    return items[index];
}

ContentManifest ParseManifest(base::ByteSpan manifest, std::string_view channel, std::uint32_t& reason) {
    try {
        return ContentManifest::Parse(base::AsText(manifest), channel);
    } catch (const ManifestError& error) {
        // Only a status gets past `Guarded`, so the detailed reason has to be stored here. The
        // bare `throw` keeps the exception's type for choosing that status. Callers pass the
        // reason in zeroed, and it stays 0 for errors of other kinds.
        reason = static_cast<std::uint32_t>(error.Reason);
        throw;
    }
}

void AddSaturating(std::uint64_t& total, std::uint64_t bytes) {
    // Adds only what still fits: with the total 5 below the maximum, adding 10 adds 5 and stops
    // there instead of wrapping around to a small number.
    total += std::min(bytes, std::numeric_limits<std::uint64_t>::max() - total);
}

NativeContentUpdatePlanInfo Summarize(const UpdatePlan& plan) {
    const auto& files = plan.Manifest().Files;
    NativeContentUpdatePlanInfo info{.FileCount = static_cast<std::uint32_t>(files.size()),
                                     .DownloadCount = static_cast<std::uint32_t>(plan.Downloads().size()),
                                     .DeleteCount = static_cast<std::uint32_t>(plan.Deletions().size()),
                                     .VersionBytes = static_cast<std::uint32_t>(plan.Manifest().Version.size())};
    for (const auto& file : files)
        AddSaturating(info.TotalBytes, file.Bytes);
    // Downloads are indexes into the manifest's files and are not checked here, so the plan must
    // keep them in range. Deletions carry their own sizes.
    for (const auto index : plan.Downloads())
        AddSaturating(info.DownloadBytes, files[index].Bytes);
    for (const auto& deletion : plan.Deletions())
        AddSaturating(info.ReclaimBytes, deletion.Bytes);
    return info;
}

}  // namespace

int32_t zelto_net_content_validate_manifest(const uint8_t* manifest, size_t manifestLength, const char* channel,
                                            size_t channelLength, uint32_t* reason) {
    return Guarded(
        [&] { ParseManifest(ArrayOf(manifest, manifestLength), TextIn(channel, channelLength), Output(reason)); });
}

int32_t zelto_net_content_plan_open(const uint8_t* manifest, size_t manifestLength, const char* channel,
                                    size_t channelLength, const char* root, size_t rootLength, uint64_t* plan,
                                    uint32_t* reason) {
    return Guarded([&] {
        // Zeroed first, so that a manifest or root that is turned down leaves no handle behind.
        auto& handle = Output(plan);
        auto wanted = ParseManifest(ArrayOf(manifest, manifestLength), TextIn(channel, channelLength), Output(reason));
        // Needs its own check, since `TextIn` accepts an empty text. It comes after parsing, so a
        // bad manifest is reported first, with its reason.
        if (rootLength == 0)
            throw base::InvalidArgument("root");
        handle = Handles<UpdatePlan>().Add(std::make_shared<UpdatePlan>(std::move(wanted), TextIn(root, rootLength)));
    });
}

int32_t zelto_net_content_plan_close(uint64_t plan) {
    return Guarded([&] { Handles<UpdatePlan>().Remove(plan); });
}

int32_t zelto_net_content_plan_get_info(uint64_t plan, NativeContentUpdatePlanInfo* info) {
    return WithPlan(plan, [&](UpdatePlan& open) { Required(info) = Summarize(open); });
}

int32_t zelto_net_content_plan_copy_version(uint64_t plan, char* buffer, size_t capacity, size_t* length) {
    return WithPlan(plan, [&](UpdatePlan& open) { return TextOut(open.Manifest().Version, buffer, capacity, length); });
}

int32_t zelto_net_content_plan_get_file_info(uint64_t plan, uint32_t fileIndex, NativeContentUpdateFileInfo* info) {
    return WithPlan(plan, [&](UpdatePlan& open) {
        // Looked up before the output is written, so a bad index leaves the caller's struct as it
        // was. The two lengths are the capacities that copying the path and the hash takes.
        const auto& file = ItemAt(open.Manifest().Files, fileIndex);
        Required(info) = {.Bytes = static_cast<uint64_t>(file.Bytes),
                          .PathBytes = static_cast<uint32_t>(file.Path.size()),
                          .Sha256Bytes = static_cast<uint32_t>(file.Sha256.size())};
    });
}

int32_t zelto_net_content_plan_copy_file_path(uint64_t plan, uint32_t fileIndex, char* buffer, size_t capacity,
                                              size_t* length) {
    return WithPlan(plan, [&](UpdatePlan& open) {
        return TextOut(ItemAt(open.Manifest().Files, fileIndex).Path, buffer, capacity, length);
    });
}

int32_t zelto_net_content_plan_copy_file_sha256(uint64_t plan, uint32_t fileIndex, char* buffer, size_t capacity,
                                                size_t* length) {
    return WithPlan(plan, [&](UpdatePlan& open) {
        return TextOut(ItemAt(open.Manifest().Files, fileIndex).Sha256, buffer, capacity, length);
    });
}

int32_t zelto_net_content_plan_copy_delete_path(uint64_t plan, uint32_t deleteIndex, char* buffer, size_t capacity,
                                                size_t* length) {
    return WithPlan(plan, [&](UpdatePlan& open) {
        // Counts through the deletions, which are numbered apart from the manifest's files.
        return TextOut(ItemAt(open.Deletions(), deleteIndex).Path, buffer, capacity, length);
    });
}

int32_t zelto_net_content_plan_get_download_index(uint64_t plan, uint32_t downloadIndex, uint32_t* fileIndex) {
    // Leads from a place in the download list to a file: if the downloads are files 2 and 5,
    // download 1 gives 5, the index that the file calls take.
    return WithPlan(plan, [&](UpdatePlan& open) { Required(fileIndex) = ItemAt(open.Downloads(), downloadIndex); });
}

int32_t zelto_net_content_plan_install_download(uint64_t plan, uint32_t downloadIndex, const char* path,
                                                size_t pathLength) {
    // The index is passed on unchecked, so its range is for `Install` to judge.
    return WithPlan(plan, [&](UpdatePlan& open) { open.Install(downloadIndex, TextIn(path, pathLength)); });
}

int32_t zelto_net_content_plan_commit(uint64_t plan) {
    // The plan stays open whether or not this succeeds; its handle still has to be closed.
    return WithPlan(plan, [](UpdatePlan& open) { open.Commit(); });
}

int32_t zelto_net_content_file_matches(const char* path, size_t pathLength, uint64_t bytes, const char* sha256,
                                       size_t sha256Length, uint32_t* matches) {
    return Guarded([&] {
        // A file that differs is an answer, not an error: the status is success and `matches` is
        // 0. If the comparison raises, `matches` is not written.
        Required(matches) = FileMatches(TextIn(path, pathLength), bytes, TextIn(sha256, sha256Length)) ? 1 : 0;
    });
}
