#pragma once

#include "engine/scene/scene_object.hpp"

#include <array>
#include <optional>

namespace quarne::engine {

/// One loading of a scene. Loading the same scene again gives a new id.
struct SceneInfo {
    std::uint64_t Id = 0;
    std::string Name;

    bool IsValid() const { return Id != 0; }
    bool operator==(const SceneInfo&) const = default;
};

/// Owns every object and component, and runs their callbacks. Main thread only.
class Scene {
public:
    explicit Scene(Engine& owner) : engine(owner) {}

    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A root object that outlasts scene loads.
    SceneObject& CreatePersistent(std::string name);

    // Searches go through the whole scene, oldest object first: keep what they find.
    SceneObject* FindObject(std::string_view name, Search search = Search::Active) const;
    SceneObject* FindTagged(std::string_view tag) const;

    template <class T>
    T* Find(Search search = Search::Active) const {
        for (const auto& object : objects) {
            if (auto* match = object->Matches(search) ? object->Get<T>() : nullptr)
                return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::Active) const {
        std::vector<T*> found;
        for (const auto& object : objects) {
            if (object->Matches(search))
                object->CollectOwn(found);
        }
        return found;
    }

    std::size_t ObjectCount() const { return objects.size(); }

    const SceneInfo& Current() const { return current; }
    /// Before the next frame, destroys all that is not kept across loads and begins an empty scene of that name.
    void Load(std::string name) { requestedLoad = std::move(name); }
    base::Signal<SceneInfo> Unloaded;
    base::Signal<SceneInfo> Loaded;

    /// Calls one callback of every running component.
    void Run(ScenePass pass);

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    struct PassList {
        std::vector<Component*> Members;
        std::vector<Component*> Joining;
    };

    void Enrol(Component& component);
    void ResumeRoutines(bool afterPhysicsStep);
    void FreeDestroyed();
    void LoadIfRequested();
    void DestroyEverything();

    Engine& engine;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::array<PassList, static_cast<std::size_t>(ScenePass::Overlay) + 1> passes;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<Component*> dyingComponents;
    bool hasDyingObjects = false;
    SceneInfo current;
    std::optional<std::string> requestedLoad;
};

}  // namespace quarne::engine
