/*
 * Opens zip files from memory, lists what they hold within fixed limits, and unpacks single files
 * on demand. The constructor opens the archive before listing it, and `Read` relies on the index
 * and size that the listing stored. `LoadedBundles` keeps one `Bundle` for each full path.
 */
#include "engine/assets/bundle.hpp"

#include "base/errors.hpp"
#include "base/files.hpp"
#include "base/format.hpp"

#include <algorithm>
#include <zip.h>

namespace quarne::engine {
namespace {

// Brings different spellings of a path to one key, so that "packs/../a.zip" and "a.zip" meet in
// the same entry.
base::Path FullPath(const base::Path& file) {
    return std::filesystem::absolute(file).lexically_normal();
}

}  // namespace

// The archive reads from `packed` without a copy. `packed` is declared before `archive`, so it is
// destroyed after it.
Bundle::Bundle(std::string bundleName, base::Bytes content)
    : name(std::move(bundleName)), packed(std::move(content)), archive(nullptr, zip_discard) {
    OpenArchive();
    ListFiles();
}

void Bundle::OpenArchive() {
    // The zip library takes an empty file for an empty archive; here it is a download that went wrong.
    auto* source = packed.empty() ? nullptr : zip_source_buffer_create(packed.data(), packed.size(), 0, nullptr);
    if (source)
        archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!archive) {
        // The library takes over the source only when opening succeeds; after a failure it is
        // still ours to free.
        zip_source_free(source);
        Refuse("it is not a zip file");
    }
}

void Bundle::ListFiles() {
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive.get(), 0));
    if (count > MaxFiles)
        Refuse("it holds too many files");

    std::uint64_t room = MaxUnpackedBytes;
    for (std::uint64_t index = 0; index < count; ++index) {
        zip_stat_t file{};
        if (zip_stat_index(archive.get(), index, 0, &file) != 0)
            Refuse("its list of files cannot be read");
        // Comparing with the room left cannot overflow as a running total could: with 10 bytes
        // left, a file of 11 is refused before the subtraction would wrap around.
        if (file.size > room)
            Refuse("it is too large when unpacked");
        room -= file.size;
        // A name that ends in a slash is a folder. Of repeated names only the first is kept,
        // though each one takes up room.
        if (!std::string_view(file.name).ends_with('/') && entries.emplace(file.name, Entry{index, file.size}).second)
            fileNames.emplace_back(file.name);
    }
}

base::Bytes Bundle::Read(std::string_view fileName) const {
    const auto found = entries.find(fileName);
    if (found == entries.end())
        Refuse(base::Format("it does not hold '{0}'", fileName));
    const auto [index, size] = found->second;

    // Reading on to the end shows a size that lies, and makes the library compare the checksum.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    base::Bytes content(size);
    std::uint8_t surplus = 0;
    // The extra read must return 0, the end of the file: 1 means more data than was listed, and -1
    // an error.
    if (!file || (size > 0 && zip_fread(file.get(), content.data(), size) != std::ssize(content)) ||
        zip_fread(file.get(), &surplus, 1) != 0)
        Refuse(base::Format("'{0}' cannot be unpacked", fileName));
    return content;
}

void Bundle::Refuse(std::string_view reason) const {
    throw base::InvalidData(base::Format("The bundle '{0}' cannot be used: {1}.", name, reason));
}

std::shared_ptr<const Bundle> LoadedBundles::Load(const std::filesystem::path& file) {
    auto bundle = Find(file);
    if (!bundle) {
        // Reading and opening come before the insertion, so a file that fails leaves no entry
        // behind.
        bundle = std::make_shared<Bundle>(file.filename().string(), base::ReadBytes(file));
        bundles.emplace(FullPath(file), bundle);
    }
    return bundle;
}

std::shared_ptr<const Bundle> LoadedBundles::Find(const std::filesystem::path& file) const {
    const auto found = bundles.find(FullPath(file));
    return found == bundles.end() ? nullptr : found->second;
}

bool LoadedBundles::IsLoaded(const Bundle& bundle) const {
    return std::ranges::any_of(bundles, [&](const auto& entry) { return entry.second.get() == &bundle; });
}

// Lets go of this service's reference only; whoever else shares the bundle keeps it alive.
void LoadedBundles::Unload(const Bundle& bundle) {
    std::erase_if(bundles, [&](const auto& entry) { return entry.second.get() == &bundle; });
}

}  // namespace quarne::engine
