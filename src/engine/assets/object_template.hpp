#pragma once

#include "engine/assets/assets.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

/// An asset from which trees of scene objects are made. Its file is one `Node`:
///
///     { "name": "Lamp", "position": [0, 2, 0], "rotation": [0, 90, 0],
///       "components": [ { "type": "MeshRenderer", "mesh": "Models/lamp" } ], "children": [ ... ] }
class ObjectTemplate {
public:
    static constexpr std::string_view Extension = ".template.json";

    struct Node {
        std::string Name;
        std::string Tag;
        int Layer = 0;
        bool Active = true;
        Vec3 Position{0};
        Vec3 Rotation{0};  ///< Pitch, yaw and roll.
        Vec3 Scale{1};
        /// Each has a "type" known to the `ComponentRegistry`, perhaps "enabled", and that type's own fields.
        std::vector<base::Json> Components;
        std::vector<Node> Children;

        static void Describe(auto& self, auto& json) {
            json.Field(self.Name, "name");
            json.Field(self.Tag, "tag");
            json.Field(self.Layer, "layer");
            json.Field(self.Active, "active");
            json.Field(self.Position, "position");
            json.Field(self.Rotation, "rotation");
            json.Field(self.Scale, "scale");
            json.Field(self.Components, "components");
            json.Field(self.Children, "children");
        }
    };

    ObjectTemplate(AssetOrigin from, Node tree) : origin(std::move(from)), root(std::move(tree)) {}
    static Asset<ObjectTemplate> Load(const AssetFile& file);

    const std::string& Name() const { return root.Name; }

    /// A template that cannot be built raises `InvalidData` and leaves nothing behind.
    SceneObject& Instantiate(Engine& engine, SceneObject* parent = nullptr) const;
    /// The instance has this pose in the world before any of its components is told of its creation.
    SceneObject& Instantiate(Engine& engine, Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

private:
    friend class TemplateBuilder;

    AssetOrigin origin;
    Node root;
};

}  // namespace quarne::engine
