/*
 * Keeps the overridden keys in a map and mirrors them to a JSON document. The constructor loads
 * that document, lookups then read only the map, and a change that takes effect updates the map
 * first and the file second. After a failed write the two differ until a later one succeeds.
 */
#include "player/bindings/gameplay_key_binding_store.hpp"

#include "base/errors.hpp"
#include "base/log.hpp"

namespace quarne::player {

GameplayKeyBindingStore::GameplayKeyBindingStore(engine::Engine& engine)
    : path(InputFolder(engine) / "gameplay.keys.json") {
    Load();
}

std::optional<engine::Key> GameplayKeyBindingStore::TryGet(GameBindingAction action) const {
    const auto found = bindings.find(action);
    return found == bindings.end() ? std::nullopt : std::optional(found->second);
}

void GameplayKeyBindingStore::Set(GameBindingAction action, engine::Key key) {
    if (key == engine::Key::None)
        return;
    bindings[action] = key;
    Save();
}

void GameplayKeyBindingStore::Reset(GameBindingAction action) {
    // `erase` returns how many entries it removed, so resetting an action that has no stored key
    // leaves the file alone.
    if (bindings.erase(action) == 0)
        return;
    if (bindings.empty())
        DeleteFile();
    else
        Save();
}

void GameplayKeyBindingStore::ResetAll() {
    bindings.clear();
    DeleteFile();
}

void GameplayKeyBindingStore::Load() {
    constexpr std::string_view Failure = "Unable to load gameplay key bindings; defaults will be used: {0}";
    try {
        if (base::FileExists(path))
            KeyDocument::Read(path).ApplyTo(bindings);
    } catch (const base::InvalidData& error) {
        base::LogWarning(Failure, error.what());
        // Unreadable content would fail again at the next start. `Read` raises before `ApplyTo`
        // runs, so the map is still empty here.
        DeleteFile();
    } catch (const base::IoError& error) {
        base::LogWarning(Failure, error.what());  // The document may be sound, and readable again next time.
    }
}

void GameplayKeyBindingStore::Save() const {
    try {
        KeyDocument::Of(bindings).Write(path);
    } catch (const base::Error& error) {
        base::LogWarning("Unable to save gameplay key bindings: {0}", error.what());
    }
}

void GameplayKeyBindingStore::DeleteFile() const {
    std::error_code error;
    // This overload reports through `error` instead of throwing, and a file that does not exist is
    // no error, so a needless reset logs nothing.
    std::filesystem::remove(path, error);
    if (error)
        base::LogWarning("Unable to delete gameplay key bindings: {0}", error.message());
}

}  // namespace quarne::player
