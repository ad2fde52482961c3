/*
 * Caches decoded assets by source, type and file name. `LoadErased` does not know the asset's
 * type; it gets a decoder that does, and that may call back into the library for assets that the
 * file names.
 */
#include "engine/assets/assets.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"

namespace quarne::engine {

Assets::Assets(Engine& engine) : builtIn(std::make_shared<FolderSource>(engine.AssetFolder())) {}

Asset<void> Assets::LoadErased(const std::shared_ptr<const AssetSource>& source, std::string_view path,
                               std::string_view extension, std::type_index kind, Decoder decode) {
    // Taking the extension off and putting it back lets "axe" and "axe.glb" share one entry.
    if (path.ends_with(extension))
        path.remove_suffix(extension.size());
    const auto fileName = std::string(path).append(extension);
    const Key key(source, kind, fileName);
    if (const auto found = loaded.find(key); found != loaded.end()) {
        if (!found->second)
            throw base::InvalidData(base::Format("'{0}' refers to itself.", fileName));
        return found->second;
    }
    if (!source->Contains(fileName))
        return nullptr;

    // The entry stays empty while decoding, so an asset that reaches itself through others is
    // caught above. Nested loads may insert more entries, which leaves a reference into a map
    // valid.
    auto& entry = loaded[key];
    try {
        entry = decode({{this, source}, std::string(path.substr(path.rfind('/') + 1)), source->Read(fileName)});
    } catch (const std::exception& error) {
        // A leftover empty entry would make the next attempt look like a self-reference.
        loaded.erase(key);
        throw base::InvalidData(base::Format("The asset '{0}' is damaged: {1}", fileName, error.what()));
    }
    return entry;
}

// A use count of 1 is the map's own reference; an entry still being loaded counts 0 and stays.
std::size_t Assets::SweepUnreferenced() {
    const auto before = loaded.size();
    // Dropping a material may leave its textures unreferenced, hence the rounds.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
    return before - loaded.size();
}

void RefuseMissingAsset(std::string_view path) {
    throw base::InvalidData(base::Format("The asset '{0}' is missing.", path));
}

}  // namespace quarne::engine
