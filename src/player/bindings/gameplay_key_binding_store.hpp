#pragma once

#include "player/bindings/game_binding_action.hpp"
#include "player/bindings/key_document.hpp"

namespace quarne::player {

/// Service: the keys that differ from the defaults. Their document is read once and exists only while there are any.
///
/// File errors are logged, never raised; a key that could not be saved still holds for this run.
class GameplayKeyBindingStore {
public:
    explicit GameplayKeyBindingStore(engine::Engine& engine);

    const base::Path& FilePath() const { return path; }

    std::optional<engine::Key> TryGet(GameBindingAction action) const;
    /// Ignores `Key::None`.
    void Set(GameBindingAction action, engine::Key key);
    void Reset(GameBindingAction action);
    void ResetAll();

private:
    void Load();
    void Save() const;
    void DeleteFile() const;

    base::Path path;
    KeyProfile<GameBindingAction> bindings;
};

}  // namespace quarne::player
