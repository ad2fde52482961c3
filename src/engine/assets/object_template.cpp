/*
 * Builds live objects from a template in three passes: `Build` creates the tree and attaches the
 * components, `ReadFields` fills them in, and `Finish` completes them. `unread` carries each
 * component, with its kind and JSON, from the first pass to the second. `Instantiate` can set the
 * root's pose before the last pass, so that components are completed with the object already in
 * place.
 */
#include "engine/assets/object_template.hpp"

#include "base/format.hpp"
#include "engine/assets/component_registry.hpp"
#include "engine/scene/scene.hpp"

namespace quarne::engine {

/// Makes one instance: all objects and components first, so that fields can point anywhere in it.
class TemplateBuilder {
public:
    TemplateBuilder(Engine& engine, const ObjectTemplate& source, SceneObject* parent)
        : registry(engine.Service<ComponentRegistry>()), root(engine.GetScene().Create(source.Name(), parent)) {
        try {
            Build(source.root, root);
            ReadFields({source.origin, &root});
        } catch (const base::Error& error) {
            // The object is in the scene by now, and a constructor that throws runs no destructor
            // for its own class, so the half-built tree has to be removed here.
            root.Destroy();
            throw base::InvalidData(base::Format("The template '{0}' is damaged: {1}", source.Name(), error.what()));
        }
    }

    SceneObject& Root() const { return root; }

    // Separate from the constructor, so that a caller can still change the root first.
    SceneObject& Finish() const {
        root.CompleteComponents();
        return root;
    }

private:
    // Points into the template and the registry without owning either, which is enough because a
    // builder lasts for one `Instantiate` call.
    struct Unread {
        Component* Target;
        const ComponentRegistry::Kind* Kind;
        const base::Json* Fields;
    };

    void Build(const ObjectTemplate::Node& node, SceneObject& object) {
        object.SetTag(node.Tag);
        object.SetLayer(node.Layer);
        object.SetActive(node.Active);
        object.SetLocalPosition(node.Position);
        object.SetLocalRotation(EulerRotation(node.Rotation));
        object.SetLocalScale(node.Scale);
        for (const auto& fields : node.Components)
            AddComponent(fields, object);
        for (const auto& child : node.Children)
            Build(child, object.AddChild(child.Name));
    }

    // Reads only what attaching needs. The other fields wait, since a handle may name an object or
    // component that comes later in the tree.
    void AddComponent(const base::Json& fields, SceneObject& object) {
        std::string type;
        bool enabled = true;
        const base::JsonReader<> reader(fields);
        reader.Field(type, "type");
        reader.Field(enabled, "enabled");

        const auto& kind = registry.Find(type);
        auto& component = object.Attach(kind.Make());
        component.SetEnabled(enabled);
        unread.push_back({&component, &kind, &fields});
    }

    void ReadFields(const TemplateLinks& links) const {
        for (const auto& [target, kind, fields] : unread)
            kind->Read(*target, ComponentRegistry::Reader(*fields, links));
    }

    const ComponentRegistry& registry;
    SceneObject& root;
    std::vector<Unread> unread;
};

Asset<ObjectTemplate> ObjectTemplate::Load(const AssetFile& file) {
    auto tree = file.ReadJson<Node>();
    // Only the root falls back to the file's name; children keep the names they were given.
    if (tree.Name.empty())
        tree.Name = file.Name;
    // The origin is kept because asset paths in component fields are resolved at each
    // instantiation, not here.
    return std::make_shared<ObjectTemplate>(file.Origin, std::move(tree));
}

SceneObject& ObjectTemplate::Instantiate(Engine& engine, SceneObject* parent) const {
    return TemplateBuilder(engine, *this, parent).Finish();
}

SceneObject& ObjectTemplate::Instantiate(Engine& engine, Vec3 position, Quat rotation, SceneObject* parent) const {
    const TemplateBuilder builder(engine, *this, parent);
    builder.Root().SetPose(position, rotation);
    return builder.Finish();
}

}  // namespace quarne::engine
