#pragma once

#include "engine/assets/assets.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

/// Reads the fields of a template's components that name something else: an `Asset` by its path, and a `Handle` by
/// the path of an object below the instance's root ("" is the root).
struct TemplateLinks : AssetOrigin {
    SceneObject* Root = nullptr;

    using AssetOrigin::Resolve;

    template <class T>
    void Resolve(const base::Json& json, Handle<T>& handle, std::string_view name) const {
        if constexpr (std::same_as<T, SceneObject>)
            handle = FindObject(json, name);
        else
            handle = FindObject(json, name).template Get<T>();
    }

    SceneObject& FindObject(const base::Json& json, std::string_view name) const;
};

/// Service: the components that templates may name. Each layer has a `RegisterComponents` that adds its own.
class ComponentRegistry {
public:
    using Reader = base::JsonReader<const TemplateLinks&>;

    struct Kind {
        std::unique_ptr<Component> (*Make)();
        void (*Read)(Component&, const Reader&);
    };

    /// A component with fields has a JSON `Describe`, which is read before `OnCreate`.
    template <class T>
    void Add(std::string typeName) {
        kinds[std::move(typeName)] = {
            .Make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            .Read =
                [](Component& component, const Reader& reader) {
                    if constexpr (requires(T& self) { T::Describe(self, reader); })
                        T::Describe(static_cast<T&>(component), reader);
                },
        };
    }

    /// Raises `InvalidData` for an unknown name.
    const Kind& Find(const std::string& typeName) const;

private:
    std::map<std::string, Kind> kinds;
};

}  // namespace quarne::engine
