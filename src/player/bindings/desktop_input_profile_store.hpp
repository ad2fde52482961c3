#pragma once

#include "player/bindings/key_document.hpp"
#include "player/input/desktop_input_context_state.hpp"

namespace quarne::player {

/// The names are stored in the player's files.
enum class DesktopContextAction { Back, NextControl, PreviousControl, Submit, ToggleConsole, ToggleDiagnostics };

/// Service: the keys that work the interface, in one document for each input context.
///
/// A document is read at the first question about its context. A missing one is written, so that the folder shows the
/// keys in force; a damaged one is logged and left as it is.
class DesktopInputProfileStore {
public:
    explicit DesktopInputProfileStore(engine::Engine& owner) : engine(owner) {}

    static engine::Key GetDefault(DesktopInputContext context, DesktopContextAction action);
    engine::Key Get(DesktopInputContext context, DesktopContextAction action);
    /// Does not ask whether that context is the current one.
    bool WasPressedThisFrame(DesktopInputContext context, DesktopContextAction action);
    /// Ignores `Key::None`.
    void Set(DesktopInputContext context, DesktopContextAction action, engine::Key key);

private:
    using Profile = KeyProfile<DesktopContextAction>;

    Profile& GetProfile(DesktopInputContext context);
    Profile Load(DesktopInputContext context) const;
    void Save(DesktopInputContext context, const Profile& profile) const;
    base::Path GetFilePath(DesktopInputContext context) const;

    engine::Engine& engine;
    std::map<DesktopInputContext, Profile> cache;
};

}  // namespace quarne::player
