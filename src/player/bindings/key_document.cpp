/*
 * Moves a `KeyDocument` between its JSON file and memory; turning names into enum values and back
 * is left to the templates in the header.
 */
#include "player/bindings/key_document.hpp"

#include "base/json_record.hpp"
#include "engine/scene/engine.hpp"

namespace quarne::player {

base::Path InputFolder(const engine::Engine& engine) {
    return engine.DataFolder() / "input";
}

KeyDocument KeyDocument::Read(const base::Path& path) {
    const auto json = base::Json::Parse(base::ReadText(path));
    KeyDocument document;
    base::JsonReader<>(json).Read(json, document, "");
    return document;
}

void KeyDocument::Write(const base::Path& path) const {
    base::WriteAtomically(path, base::ToJson(*this));
}

}  // namespace quarne::player
