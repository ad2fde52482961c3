#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace quarne::engine {

/// Whether a search also looks at objects that are switched off. Destroyed ones are never found.
enum class Search { Active, All };

/// A named node of the scene's tree, with a pose and components. The scene owns it; keep a `Handle`.
class SceneObject final : public Tracked {
public:
    SceneObject(Engine& owner, std::string objectName) : engine(owner), name(std::move(objectName)) {}

    Engine& GetEngine() const { return engine; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// From 0 to 31: one bit of a layer mask.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Lets this root object, with all below it, outlast scene loads.
    void KeepAcrossLoads() { persistent = true; }

    /// Ends the object with its components and children. They are disabled and unreachable at once, and freed at the
    /// end of the frame, so an object may be destroyed from inside its own handlers.
    void Destroy();
    void DestroyChildren();

    // The tree.
    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Keeps the local pose.
    void SetParent(SceneObject* value);
    SceneObject& AddChild(std::string childName);
    /// A new child with one component, made from the arguments.
    template <class T, class... Args>
    T& AddChild(std::string childName, Args&&... arguments) {
        return AddChild(std::move(childName)).Add<T>(std::forward<Args>(arguments)...);
    }
    /// Living children in order. Copy the list before a loop that destroys or moves them.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Follows a path of names such as "Body/Head", active or not.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject* FindDescendant(std::string_view descendantName) const;
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling();

    // The pose relative to the parent.
    Vec3 LocalPosition() const { return local.Position; }
    Quat LocalRotation() const { return local.Rotation; }
    Vec3 LocalScale() const { return local.Scale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    // The pose in the world.
    Vec3 Position() const { return WorldPose().Position; }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 Scale() const { return WorldPose().Scale; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(Vec3 position, Quat rotation);
    Mat4 WorldMatrix() const;
    Vec3 ToWorldPoint(Vec3 localPoint) const;
    Vec3 ToLocalPoint(Vec3 worldPoint) const;
    /// Changes whenever the pose in the world may have changed.
    std::uint32_t PoseVersion() const;

    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        auto& component = Attach(std::make_unique<T>(std::forward<Args>(arguments)...));
        component.CompleteCreation();
        return static_cast<T&>(component);
    }

    /// The first component that is a `T`, which may also be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = component->IsAlive() ? dynamic_cast<T*>(component.get()) : nullptr)
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        auto* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// Looks at this object first, active or not.
    template <class T>
    T* GetInParents() const {
        auto* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// Looks at this object first, then depth first.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        if (!Matches(search))
            return nullptr;
        auto* match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            match = (*child)->GetInChildren<T>(search);
        return match;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        CollectBelow(found, search);
        return found;
    }

private:
    friend class Scene;
    friend class TemplateBuilder;

    struct Pose {
        Vec3 Position{0};
        Quat Rotation = NoRotation;
        Vec3 Scale{1};
    };

    bool Matches(Search search) const { return IsAlive() && (search == Search::All || activeInHierarchy); }

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = component->IsAlive() ? dynamic_cast<T*>(component.get()) : nullptr)
                found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Search search) const {
        if (!Matches(search))
            return;
        CollectOwn(found);
        for (const auto* child : children)
            child->CollectBelow(found, search);
    }

    Component& Attach(std::unique_ptr<Component> component);
    void CompleteComponents();
    void Notify(void (Component::*callback)());
    std::vector<SceneObject*> Subtree();
    void RefreshActivity();
    void MarkMoved();
    const Pose& WorldPose() const;

    Engine& engine;
    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool persistent = false;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Pose local;
    mutable Pose world;
    mutable bool worldIsStale = true;
    mutable std::uint32_t poseVersion = 0;
};

}  // namespace quarne::engine
