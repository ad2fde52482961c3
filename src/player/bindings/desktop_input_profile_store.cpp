/*
 * Finds the key that works an interface action in a given input context, and keeps the player's
 * choices in one JSON document for each context. Lookups and changes both go through GetProfile,
 * which calls Load the first time a context is asked for and serves the cache afterwards. Load
 * begins with the defaults and applies the document to them. Set alters the cached profile and
 * writes it out at once, so an edit made on disk after loading is not seen.
 */
#include "player/bindings/desktop_input_profile_store.hpp"

#include "base/errors.hpp"
#include "base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"

namespace quarne::player {

namespace {

using engine::Key;

std::string_view GetFileName(DesktopInputContext context) {
    switch (context) {
    case DesktopInputContext::LoginRegister: return "login-register.bindings.json";
    case DesktopInputContext::Gameplay: return "gameplay.bindings.json";
    case DesktopInputContext::Menu: return "menu.bindings.json";
    case DesktopInputContext::Settings: return "settings.bindings.json";
    case DesktopInputContext::Console: return "console.bindings.json";
    }
    return "desktop.bindings.json";
}

}  // namespace

Key DesktopInputProfileStore::GetDefault(DesktopInputContext context, DesktopContextAction action) {
    const bool inGameplay = context == DesktopInputContext::Gameplay;
    switch (action) {
    case DesktopContextAction::Back: return Key::Escape;
    case DesktopContextAction::NextControl: return Key::Tab;
    case DesktopContextAction::Submit: return Key::Enter;
    case DesktopContextAction::ToggleConsole: return inGameplay ? Key::Backquote : Key::None;
    // In gameplay, Tab is the default of both NextControl and ToggleDiagnostics; this store does
    // not require the keys of a context to differ.
    case DesktopContextAction::ToggleDiagnostics: return inGameplay ? Key::Tab : Key::None;
    default: return Key::None;
    }
}

Key DesktopInputProfileStore::Get(DesktopInputContext context, DesktopContextAction action) {
    const auto& profile = GetProfile(context);
    const auto found = profile.find(action);
    // Load leaves out actions whose default is None, so PreviousControl can be missing from the
    // profile and then comes back as None.
    return found == profile.end() ? GetDefault(context, action) : found->second;
}

bool DesktopInputProfileStore::WasPressedThisFrame(DesktopInputContext context, DesktopContextAction action) {
    return engine.Service<engine::Input>().WasPressed(Get(context, action));
}

void DesktopInputProfileStore::Set(DesktopInputContext context, DesktopContextAction action, Key key) {
    if (key == Key::None)
        return;
    auto& profile = GetProfile(context);
    // The profile is a reference into the cache, so Get returns the new key even when the save
    // below fails and is merely logged.
    profile[action] = key;
    Save(context, profile);
}

DesktopInputProfileStore::Profile& DesktopInputProfileStore::GetProfile(DesktopInputContext context) {
    if (!cache.contains(context))
        cache.emplace(context, Load(context));
    return cache.at(context);
}

DesktopInputProfileStore::Profile DesktopInputProfileStore::Load(DesktopInputContext context) const {
    Profile profile;
    // The defaults go in first, so there is a full profile to write when no document exists, and
    // one to return when reading fails.
    for (const auto action : base::EnumValues<DesktopContextAction>()) {
        if (const Key key = GetDefault(context, action); key != Key::None)
            profile[action] = key;
    }

    const auto path = GetFilePath(context);
    try {
        if (base::FileExists(path))
            KeyDocument::Read(path).ApplyTo(profile);
        else
            Save(context, profile);
    } catch (const base::Error& error) {
        base::LogWarning("Unable to load desktop input profile '{0}': {1}", path.string(), error.what());
    }
    return profile;
}

void DesktopInputProfileStore::Save(DesktopInputContext context, const Profile& profile) const {
    try {
        KeyDocument::Of(profile).Write(GetFilePath(context));
    } catch (const base::Error& error) {
        base::LogWarning("Unable to save desktop input profile: {0}", error.what());
    }
}

base::Path DesktopInputProfileStore::GetFilePath(DesktopInputContext context) const {
    return InputFolder(engine) / GetFileName(context);
}

}  // namespace quarne::player
