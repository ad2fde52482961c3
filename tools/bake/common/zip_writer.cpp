#include "bake/common/zip_writer.hpp"

#include "base/errors.hpp"
#include "base/files.hpp"
#include "base/format.hpp"

#include <ctime>
#include <zip.h>

namespace quarne::bake {
namespace {

/// A zip file holds local time, so the same local date gives the same bytes in every time zone.
std::time_t FixedDate() {
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

bool TryAdd(zip_t* archive, const std::string& name, const base::Bytes& content) {
    auto* source = zip_source_buffer(archive, content.data(), content.size(), /*freep=*/0);
    const auto index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Pictures are packed already, and would only be slower to load.
    const auto method = name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_mtime(archive, index, FixedDate(), 0) == 0;
}

}  // namespace

void WriteZip(const std::filesystem::path& path, const FileSet& files) {
    base::CreateFolder(path.parent_path());
    auto* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw base::IoError(base::Format("Could not create '{0}'.", path.string()));

    bool sound = true;
    for (const auto& [name, content] : files)
        sound = sound && TryAdd(archive, name, content);
    if (sound && zip_close(archive) == 0)
        return;
    const auto message = base::Format("Could not write '{0}': {1}", path.string(), zip_strerror(archive));
    zip_discard(archive);
    throw base::IoError(message);
}

}  // namespace quarne::bake
