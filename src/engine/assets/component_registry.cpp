/*
 * Looks up what templates refer to by name, objects below an instance's root and kinds of
 * component, and raises an error when there is no match.
 */
#include "engine/assets/component_registry.hpp"

#include "base/format.hpp"

namespace quarne::engine {

SceneObject& TemplateLinks::FindObject(const base::Json& json, std::string_view name) const {
    std::string path;
    base::JsonReader<>(json).Read(json, path, name);
    // `Root` must be set. An empty path gives the root itself, and a failed `FindChild` falls
    // through to the error.
    if (auto* object = path.empty() ? Root : Root->FindChild(path))
        return *object;
    throw base::InvalidData(base::Format("The field '{0}' names the missing object '{1}'.", name, path));
}

const ComponentRegistry::Kind& ComponentRegistry::Find(const std::string& typeName) const {
    const auto found = kinds.find(typeName);
    if (found == kinds.end())
        throw base::InvalidData(base::Format("There is no component called '{0}'.", typeName));
    // Callers may keep the address while other kinds are added, since a map does not move its
    // entries.
    return found->second;
}

}  // namespace quarne::engine
