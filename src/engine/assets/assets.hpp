#pragma once

#include "base/json_record.hpp"
#include "engine/assets/asset.hpp"
#include "engine/assets/asset_source.hpp"
#include "engine/scene/engine.hpp"

#include <map>
#include <typeindex>

namespace quarne::engine {

class Assets;

/// Where an asset came from. The assets that it names are looked for there first, then among the built-in ones.
struct AssetOrigin {
    Assets* Library = nullptr;
    std::shared_ptr<const AssetSource> Source;

    /// Raises `InvalidData` when the asset is missing.
    template <class T>
    Asset<T> Require(std::string_view path) const;

    /// Lets a described record have `Asset<T>` fields, written as paths.
    template <class T>
    void Resolve(const base::Json& json, Asset<T>& asset, std::string_view name) const {
        std::string path;
        base::JsonReader<>(json).Read(json, path, name);
        asset = path.empty() ? nullptr : Require<T>(path);
    }
};

struct AssetFile {
    AssetOrigin Origin;
    /// The file's name without folders and extension.
    std::string Name;
    base::Bytes Content;

    template <class Record>
    Record ReadJson() const {
        const auto json = base::Json::Parse(base::AsText(Content));
        Record record{};
        base::JsonReader<const AssetOrigin&>(json, Origin).Read(json, record, "");
        return record;
    }
};

/// Service: loads assets by path and keeps one copy of each.
///
/// A kind of asset has `static constexpr std::string_view Extension`, and either
/// `static Asset<T> Load(const AssetFile&)` or a JSON `Describe` (an empty `Name` then gets the file's).
/// A path may leave the extension out. A missing asset is empty; a damaged one raises `InvalidData` that names it.
class Assets {
public:
    explicit Assets(Engine& engine);

    template <class T>
    Asset<T> Load(std::string_view path) {
        return LoadFrom<T>(builtIn, path);
    }

    /// A built-in asset without which the program cannot go on.
    template <class T>
    Asset<T> Require(std::string_view path) {
        return AssetOrigin{this, builtIn}.Require<T>(path);
    }

    template <class T>
    Asset<T> LoadFrom(const std::shared_ptr<const AssetSource>& source, std::string_view path) {
        return std::static_pointer_cast<const T>(LoadErased(source, path, T::Extension, typeid(T), &Decode<T>));
    }

    /// Drops the assets that nothing else refers to, and tells how many.
    std::size_t SweepUnreferenced();

private:
    using Decoder = Asset<void> (*)(const AssetFile&);
    using Key = std::tuple<std::shared_ptr<const AssetSource>, std::type_index, std::string>;

    template <class T>
    static Asset<void> Decode(const AssetFile& file) {
        if constexpr (requires { T::Load(file); }) {
            return T::Load(file);
        } else {
            auto record = std::make_shared<T>(file.ReadJson<T>());
            if constexpr (requires { record->Name = file.Name; })
                record->Name = record->Name.empty() ? file.Name : record->Name;
            return record;
        }
    }

    Asset<void> LoadErased(const std::shared_ptr<const AssetSource>& source, std::string_view path,
                           std::string_view extension, std::type_index kind, Decoder decode);

    std::shared_ptr<const AssetSource> builtIn;
    /// An empty entry is an asset that is being loaded.
    std::map<Key, Asset<void>> loaded;
};

[[noreturn]] void RefuseMissingAsset(std::string_view path);

template <class T>
Asset<T> AssetOrigin::Require(std::string_view path) const {
    if (auto asset = Library->LoadFrom<T>(Source, path))
        return asset;
    if (auto asset = Library->Load<T>(path))
        return asset;
    RefuseMissingAsset(path);
}

}  // namespace quarne::engine
