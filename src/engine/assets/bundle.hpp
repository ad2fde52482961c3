#pragma once

#include "engine/assets/asset_source.hpp"

#include <map>
#include <memory>

struct zip;

namespace quarne::engine {

/// A zip file of assets, held in memory so that an update may replace the file. It holds data only, never code.
/// Load from it with `Assets::LoadFrom`.
class Bundle final : public AssetSource {
public:
    static constexpr std::size_t MaxFiles = 16384;
    static constexpr std::uint64_t MaxUnpackedBytes = 256 << 20;

    /// Raises `InvalidData` that names the bundle when it is damaged or would unpack to more than the limits.
    Bundle(std::string bundleName, base::Bytes content);

    /// In the bundle's order, with their extensions.
    const std::vector<std::string>& FileNames() const { return fileNames; }

    bool Contains(std::string_view fileName) const override { return entries.contains(fileName); }
    base::Bytes Read(std::string_view fileName) const override;

private:
    struct Entry {
        std::uint64_t Index;
        std::uint64_t Size;
    };

    void OpenArchive();
    void ListFiles();
    [[noreturn]] void Refuse(std::string_view reason) const;

    std::string name;
    base::Bytes packed;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::vector<std::string> fileNames;
    std::map<std::string, Entry, std::less<>> entries;
};

/// Service: the bundles that are loaded, each file at most once.
class LoadedBundles {
public:
    /// Raises `IoError` or `InvalidData`.
    std::shared_ptr<const Bundle> Load(const std::filesystem::path& file);
    std::shared_ptr<const Bundle> Find(const std::filesystem::path& file) const;
    bool IsLoaded(const Bundle& bundle) const;
    /// Assets that were taken from the bundle stay valid.
    void Unload(const Bundle& bundle);

private:
    std::map<std::filesystem::path, std::shared_ptr<const Bundle>> bundles;
};

}  // namespace quarne::engine
