#include "base/files.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarne::base {
namespace {

constexpr std::size_t PieceBytes = 64 * 1024;

[[noreturn]] void Fail(std::string_view action, const Path& path, int code = errno) {
    throw IoError(Format("Could not {0} '{1}': {2}.", action, path.string(), std::generic_category().message(code)));
}

class OpenFile {
public:
    OpenFile(const Path& filePath, int flags)
        : path(filePath), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor < 0)
            Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::size_t Read(std::span<std::uint8_t> buffer) const {
        const auto count = TEMP_FAILURE_RETRY(read(descriptor, buffer.data(), buffer.size()));
        if (count < 0)
            Fail("read", path);
        return static_cast<std::size_t>(count);
    }

    void Write(ByteSpan content) const {
        while (!content.empty()) {
            const auto count = TEMP_FAILURE_RETRY(write(descriptor, content.data(), content.size()));
            if (count < 0)
                Fail("write", path);
            content = content.subspan(static_cast<std::size_t>(count));
        }
    }

    /// A save that reached a pipe or a device would be renamed over the real file and lose it.
    void RequireRegularFile() const {
        struct stat status{};
        if (fstat(descriptor, &status) != 0)
            Fail("inspect", path);
        if (!S_ISREG(status.st_mode))
            throw IoError(Format("Could not write '{0}': it is not a regular file.", path.string()));
    }

    void Sync() const {
        // Some file systems cannot sync at all, which is no reason to refuse the save.
        if (fsync(descriptor) != 0 && errno != EINVAL)
            Fail("write", path);
    }

private:
    Path path;
    int descriptor;
};

Path FolderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

}  // namespace

bool FileExists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

void ReadInPieces(const Path& path, const std::function<void(ByteSpan)>& take) {
    const OpenFile file(path, O_RDONLY);
    Bytes buffer(PieceBytes);
    while (const auto count = file.Read(buffer))
        take(ByteSpan(buffer).first(count));
}

Bytes ReadBytes(const Path& path) {
    Bytes content;
    ReadInPieces(path, [&](ByteSpan piece) { content.insert(content.end(), piece.begin(), piece.end()); });
    return content;
}

std::string ReadText(const Path& path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const auto content = ReadBytes(path);
    const auto text = AsText(content);
    return std::string(text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

void CreateFolder(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        Fail("create", path, error.value());
}

void WriteAtomically(const Path& path, ByteSpan content, std::string_view temporarySuffix) {
    CreateFolder(FolderOf(path));
    const Path temporary = path.string().append(temporarySuffix);
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        file.RequireRegularFile();
        file.Write(content);
        ReplaceFile(temporary, path);
    } catch (const IoError&) {
        unlink(temporary.c_str());
        throw;
    }
}

void WriteAtomically(const Path& path, std::string_view content) {
    WriteAtomically(path, AsBytes(content));
}

void ReplaceFile(const Path& source, const Path& target) {
    OpenFile(source, O_RDONLY).Sync();
    if (rename(source.c_str(), target.c_str()) != 0)
        Fail("replace", target);
    OpenFile(FolderOf(target), O_RDONLY | O_DIRECTORY).Sync();
}

LineFile::LineFile(const Path& filePath) : file(nullptr, std::fclose) {
    CreateFolder(FolderOf(filePath));
    file.reset(std::fopen(filePath.c_str(), "we"));
    if (!file)
        Fail("create", filePath);
}

void LineFile::WriteLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fputc('\n', file.get());
    std::fflush(file.get());
}

Path InstallFolder() {
    const Path link = "/proc/self/exe";
    std::error_code error;
    const auto program = std::filesystem::read_symlink(link, error);
    if (error)
        Fail("read", link, error.value());
    return program.parent_path().parent_path();
}

Path UserDataFolder(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return Path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / ".local/share" / name;
    throw IoError("Neither XDG_DATA_HOME nor HOME is set, so there is no data folder.");
}

}  // namespace quarne::base
